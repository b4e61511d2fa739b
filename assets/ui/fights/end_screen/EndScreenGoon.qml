import QtQuick
import Kit
import "../../goons/cards"
import "../../shell/animations"

Item {
    component Gauge: ProgressBar {
        property alias icon: picture.sprite

        x: 30
        width: 150
        height: 24
        border.width: 4

        Sprite { id: picture; x: -22; y: -6; width: 36 }
    }

    Script.name: "EndScreenGoonScript"
    width: 186
    height: 386

    GoonCard {
        id: card

        objectName: "card"
        x: 18
        width: 150
        nameBelow: true
        nameWidth: 186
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

    Gauge { objectName: "healthSlider"; y: 278; icon: "icons/health" }
    Gauge { objectName: "damageSlider"; y: 306; icon: "icons/damage"; fillColor: Theme.orange }
    Gauge {
        objectName: "experienceSlider"
        y: 334
        visible: false
        icon: "icons/xp"
        fillColor: Theme.blue

        Label { objectName: "xpText"; x: -30; y: 28; width: 186; size: 26; minSize: 26 }
    }
}
