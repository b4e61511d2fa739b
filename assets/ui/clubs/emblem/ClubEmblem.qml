import QtQuick
import Kit

// A club's emblem: tinted layers that all emblems share. Set only its width.
Item {
    id: root

    property var look: null
    property string name

    component Layer: Sprite {
        anchors.fill: parent
    }

    function art(layer: string, index: string): string {
        return look ? `emblems/${layer}-${look[index]}` : "";
    }

    function flag(layer: string, colorsNeeded: int): string {
        return look && look.flagColors >= colorsNeeded
            ? `emblems/${layer}-${look.shield}-${look.flagScheme}` : "";
    }

    function paint(slot: int): color {
        return look ? look.colors[slot] : Theme.white;
    }

    objectName: "clubEmblem"
    Script.name: "SetIndexAsUV"
    implicitWidth: 200
    implicitHeight: width

    Layer { sprite: root.art("field", "shield"); tint: root.paint(0) }
    Layer { sprite: root.flag("second", 2); tint: root.paint(1) }
    Layer { sprite: root.flag("third", 3); tint: root.paint(2) }
    Layer { sprite: root.art("rim", "shield"); tint: root.paint(4) }
    Layer { sprite: root.art("halo", "symbol") }
    Layer { sprite: root.art("symbol", "symbol"); tint: root.paint(3) }
    Layer { sprite: root.art("banner", "banner"); tint: root.paint(4) }

    Label {
        x: root.width * 0.14
        y: root.height * 0.65
        width: root.width * 0.72
        height: root.height * 0.17
        // Only where it can be read; a long name is cut short. Wherever an emblem stands, the
        // club's name is written out beside it.
        text: root.width >= 240 ? root.name : ""
        size: Math.round(root.width * 0.11)
        minSize: 26
        thickness: root.width * 0.012
    }
}
