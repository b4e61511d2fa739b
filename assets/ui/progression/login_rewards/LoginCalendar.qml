import QtQuick
import Kit
import "../../shell/animations"

// This week's rewards and the next's, and the button that takes today's.
VStack {
    component Week: Item {
        property alias title: heading.text
        property alias color: heading.color
        readonly property Item container: days

        objectName: "week"
        width: 1032
        height: 564

        Well {
            anchors.fill: parent
            anchors.topMargin: 36
            radius: 36
            floorColor: Theme.night
            border.width: 5
        }

        Badge { id: heading; anchors.horizontalCenter: parent.horizontalCenter; width: 360; size: 48 }
        Flow { id: days; x: 22; y: 86; width: 990; spacing: 12 }
    }

    Script.name: "LoginRewards"
    anchors.horizontalCenter: parent.horizontalCenter
    y: 22
    spacing: 22

    Week { color: Theme.orange }
    Week { color: Theme.navy }

    GameButton {
        id: claim

        objectName: "loginRewardsClaimButton"
        Script.name: "DefaultClickOnClick"
        width: 700
        height: 144
        icon: interactable ? "icons/gift" : "icons/clock"

        ButtonGlassAnimation { visible: claim.interactable }
    }
}
