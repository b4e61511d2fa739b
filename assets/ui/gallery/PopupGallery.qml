import QtQuick
import Kit

// Both popup frames, a list and the passing effects, over the blurred widget gallery.
Item {
    anchors.fill: parent
    Component.onCompleted: {
        spray.burst(12);
        toast.show("Copied to the clipboard");
    }

    WidgetGallery {}

    Blur {
        Popup {
            offset: 430
            festive: true
            title: "GOLD SAFE"

            ScrollView {
                width: 800
                height: 300
                columns: 3

                Repeater {
                    model: 8

                    Tile { width: 240; height: 170 }
                }
            }
        }

        Popup {
            offset: -480
            title: "A PARCEL FOR YOU"
            picture: "icons/gift"
            closeName: "closeButton"

            Paragraph { text: "Somebody left this behind the bar with your name on it." }
            GameButton { text: "OPEN" }
        }
    }

    FlyingIcons {
        id: spray

        x: 200
        y: 1600
        sprite: "icons/cash"
        targetX: 540
    }

    Toast {
        id: toast
    }
}
