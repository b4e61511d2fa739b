import QtQuick
import Kit
import "../../shell/input"
import "../emblem"
import "../views"

// The form that founds a club or edits one.
Item {
    id: root

    property real price: 50
    property bool editing: false
    property bool saving: false
    property color tone: Theme.blue

    readonly property int nameLimit: 20

    component Caption: BodyText {
        x: 34
        height: 44
        size: 32
    }

    Script.name: "CreateClubScript"
    anchors.fill: parent

    Menu {
        objectName: "formPage"
        title: root.editing ? "EDIT CLUB" : "CREATE CLUB"
        icon: "icons/clubs"
        closeName: "closeButton"

        Panel {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -10
            width: 1032
            height: 1336

            EmblemStage { x: 30; y: 30; width: 924; height: 460; emblemSize: 410; tone: root.tone }

            GameButton {
                objectName: "emblemButton"
                Script.name: "DefaultClickOnClick"
                x: 690
                y: 406
                width: 280
                height: 104
                size: 38
                color: Theme.gold
                icon: "icons/edit"
                text: "EMBLEM"
            }

            Caption { y: 502; text: "Name" }

            InputField {
                objectName: "clubNameField"
                x: 30
                y: 548
                width: 924
                characterLimit: root.nameLimit
                placeholder: "What will they chant?"
            }

            Caption { y: 660; text: "Message" }

            InputField {
                objectName: "clubMessageField"
                x: 30
                y: 706
                width: 924
                height: 190
                size: 36
                wrap: true
                characterLimit: 110
                placeholder: "Tell the town what you stand for"
            }

            Caption { y: 908; text: "Minimum rating" }

            AmountPicker {
                property real ratingStep: 100

                objectName: "ratingChooser"
                Script.name: "ChooseRatingScript"
                x: 30
                y: 956
                width: 476
                textName: "ratingText"
            }

            Caption { x: 530; y: 908; text: "Who can join" }
            AvailabilityButton { x: 526; y: 956; width: 428 }

            GameButton {
                objectName: "confirmClubButton"
                Script.name: "DefaultClickOnClick"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1098
                width: 560
                height: 152
                interactable: !root.saving
                caption: root.editing ? "SAVE CHANGES" : "FOUND THE CLUB"
                icon: "icons/diamond"
                text: root.price
            }
        }
    }

    Menu {
        objectName: "emblemPage"
        visible: false
        title: root.editing ? "EDIT CLUB" : "CLUB EMBLEM"
        icon: "icons/clubs"
        closeName: "closeButton"

        EmblemEditor {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -10
            tone: root.tone
            nameLimit: root.nameLimit
        }
    }
}
