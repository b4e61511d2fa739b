import QtQuick
import Kit
import "../../goons/cards"
import "../../shell/animations"

Item {
    component Gauge: ProgressBar {
        property alias icon: picture.sprite

        x: 22
        width: 154
        height: 26
        border.width: 4

        Sprite { id: picture; x: -22; y: -5; width: 36 }
    }

    Script.name: "EndScreenGoonScript"
    width: 178
    height: 360

    GoonCard {
        id: card

        objectName: "card"
        x: 14
        width: 150
        opacity: dead.visible ? 0.7 : 1
    }
    Item {
        objectName: "glassAnimation"
        anchors.fill: card
        visible: false

        ButtonGlassAnimation {}
    }
    Label {
        id: dead

        objectName: "deadIcon"
        anchors.horizontalCenter: card.horizontalCenter
        y: 76
        rotation: -14
        size: 48
        color: Theme.red
        text: "K.O."
    }

    Gauge { objectName: "healthSlider"; y: 248; icon: "icons/health" }
    Gauge { objectName: "damageSlider"; y: 282; icon: "icons/damage"; fillColor: Theme.orange }
    Gauge {
        objectName: "experienceSlider"
        y: 316
        visible: false
        icon: "icons/xp"
        fillColor: Theme.blue

        Label { objectName: "xpText"; x: -22; y: 32; width: 180; size: 26; minSize: 26 }
    }
}
