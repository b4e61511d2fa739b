import QtQuick
import Kit
import "../search"

// A club with its members. Children are the page's buttons.
Item {
    id: root

    default property alias buttons: actions.data
    // Beside the club's name.
    property alias marks: marksRow.data
    property alias tone: stage.tone
    // Its record could not be read.
    property bool unknown: false

    anchors.fill: parent

    ScrollView {
        Script.name: "ResetScrollBarScript"
        anchors.fill: parent

        Panel {
            width: 1032
            height: 628
            visible: !root.unknown
            color: Theme.red

            EmblemStage { id: stage; x: 30; y: 30; width: 350; height: 350 }

            Item {
                x: 402
                y: 30
                width: 552

                Label {
                    objectName: "clubNameText"
                    width: parent.width
                    height: 72
                    size: 58
                    minSize: 26
                    horizontalAlignment: Text.AlignLeft
                }

                BodyText { objectName: "clubIdText"; y: 76; width: 460; height: 56; size: 30 }
                CopyButton { objectName: "copyToClipboardId"; anchors.right: parent.right; y: 66 }

                Label {
                    objectName: "availabilityText"
                    y: 132
                    width: 300
                    height: 48
                    horizontalAlignment: Text.AlignLeft
                }

                BodyText { objectName: "minMMRText"; y: 182; width: 290; height: 44; size: 30 }
                HStack { id: marksRow; anchors.right: parent.right; y: 174; spacing: 14 }

                Stat {
                    y: 234
                    width: 270
                    icon: "icons/rating"
                    caption: "Rating"
                    textName: "clubRatingText"
                }

                Stat {
                    x: 282
                    y: 234
                    width: 270
                    icon: "icons/team"
                    caption: "Members"
                    textName: "membersText"
                }
            }

            Well {
                x: 30
                y: 396
                width: 924
                height: 140

                BodyText {
                    objectName: "clubMessageText"
                    anchors.fill: parent
                    anchors.margins: 16
                    anchors.leftMargin: 24
                    size: 30
                    minSize: 26
                    wrap: true
                    verticalAlignment: Text.AlignTop
                }
            }
        }

        VStack {
            visible: root.unknown
            topPadding: 120
            bottomPadding: 40
            spacing: 36

            Sprite { width: 400; height: 300; sprite: "popups/no-connection" }
            Label { text: "WE CAN'T FIND YOUR CLUB RIGHT NOW"; size: 46 }
        }

        HStack { id: actions; spacing: 18 }

        VStack {
            objectName: "memberList"
            Script.name: "ClubMemberListScript"
            spacing: 0

            Item { width: 1024; height: 1 }
            Spinner { objectName: "loadingMembers" }
            LoadFailure { objectName: "membersFailed"; text: "THE MEMBERS DIDN'T TURN UP" }
            VStack { objectName: "members"; spacing: 10 }
        }
    }

    LoadingCover {}
}
