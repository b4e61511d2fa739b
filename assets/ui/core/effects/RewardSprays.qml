import QtQuick
import Kit

// The layer on which the icons of rewards fly, above every popup.
Item {
    property Component spray: FlyingIcons {
        objectName: "RewardSpray"
    }

    Script.name: "ParticleSystemManager"
    anchors.fill: parent
}
