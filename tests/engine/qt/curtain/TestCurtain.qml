import QtQuick
import Engine

// A curtain that lets what is beneath it show, so that a picture tells whether that was painted.
Item {
    width: 1080
    height: 1920

    SlabItem {
        id: beneath

        width: 540
        height: 960
        color: "red"
    }

    ShaderEffectSource {
        x: 540
        width: 540
        height: 960
        sourceItem: beneath
        live: false
    }

    SlabItem {
        x: 540
        y: 960
        width: 540
        height: 960
        color: "red"

        SceneSnapshot { anchors.fill: parent }
    }

    Item {
        objectName: "holder"

        Curtain { objectName: "curtain" }
    }

    SlabItem {
        y: 960
        width: 540
        height: 960
        color: "blue"
    }
}
