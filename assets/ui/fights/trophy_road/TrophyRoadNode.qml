import QtQuick
import Kit
import "../../core/content"

// A reward over its mark on the road.
Item {
    id: node

    property bool claimed
    // At a full thousand.
    property bool major

    Script.name: "TrophyRoadRewardView"
    width: 302
    height: 680

    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -70
        active: claim.interactable
        sourceComponent: Rays {
            width: 520
        }
    }

    TapArea {
        id: claim

        objectName: "claimButton"
        Script.name: "PulseAnimation"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 50
        width: 260
        height: 450
        bounces: true

        ContentCell {
            objectName: "content"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 260 - width
            width: node.major ? 260 : 220
            opacity: node.claimed ? 0.45 : 1
        }

        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 150
            visible: node.claimed
            sprite: "icons/check"
        }

        Slab {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 348
            width: 230
            height: 96
            visible: claim.interactable
            color: Theme.green

            Label { anchors.centerIn: parent; size: 42; text: "CLAIM" }
        }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 400
        width: 10
        height: 120
        radius: 5
        visible: !claim.interactable
        color: Theme.plum
    }

    Sprite {
        objectName: "backgroundClaimedIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 514
        width: 92
    }

    Label {
        objectName: "mmrText"
        y: 608
        width: parent.width
        height: 60
        size: node.major ? 52 : 42
    }
}
