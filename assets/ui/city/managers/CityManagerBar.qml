import QtQuick
import Kit
import "../../tutorial/locks"

// The crown, and under it the posts of the cities that can have a manager.
Item {
    id: root

    property bool barExpanded: true
    property real crownFill: 0

    objectName: "CityManagerBar"
    Script.name: "CityManScript"
    width: 108
    height: fold.y + fold.height
    visible: false

    Slab {
        x: -6
        y: 50
        width: parent.width + 12
        height: parent.height - y + 8
        color: Theme.plum
        lip: 6
        glossy: false
    }

    IconButton {
        id: crown

        objectName: "crownButton"
        color: Theme.purple

        Sprite {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -5
            width: 76
            sprite: "icons/crown"
            saturation: root.crownFill > 0 ? 0.2 : 1

            Sprite {
                anchors.fill: parent
                sprite: parent.sprite
                fillMethod: Sprite.Vertical
                fill: root.crownFill
            }
        }
    }

    VStack {
        id: posts

        // Above the fold button, so that its reach takes no taps from the posts.
        z: 1
        y: crown.height + 14
        width: parent.width
        spacing: 14
        visible: root.barExpanded

        CityManButton {
            objectName: "cityManButton0"
            workplaceId: 0
        }

        CityManButton {
            objectName: "cityManButton1"
            workplaceId: 1
        }
    }

    TapArea {
        id: fold

        objectName: "foldButton"
        y: root.barExpanded ? posts.y + posts.height : crown.height
        width: parent.width
        height: 54
        reach: Theme.touchSize

        Sprite {
            anchors.centerIn: parent
            width: 44
            sprite: root.barExpanded ? "icons/up" : "icons/down"
        }
    }

    TutorialLock { unlockPlayerLevel: 7; caption: "LV 7"; lockSize: 80 }
}
