import Engine
import QtQuick

// A small figure for the 2D map, played from a strip of drawn frames so that it needs no 3D view.
// Its feet are on the item's origin.
Item {
    id: figure

    property string look
    property bool facesWest: false
    // The side of the square picture; the figure is about two thirds as tall.
    property real size: 150

    readonly property real loopSeconds: 1.6
    readonly property real groundLine: 0.88
    readonly property bool playing: visible && GraphicsInfo.api !== GraphicsInfo.Software

    Item {
        x: -width / 2
        y: -height * figure.groundLine
        width: figure.size
        height: figure.size
        clip: true

        Image {
            id: strip

            readonly property int frames: implicitHeight > 0 ? implicitWidth / implicitHeight : 1
            property int frame: 0

            x: -frame * figure.size
            width: frames * figure.size
            height: figure.size
            asynchronous: true
            source: !figure.playing || !figure.look ? ""
                  : `image://figure/${figure.facesWest ? "mapWest" : "mapEast"}/${figure.look}`
        }
    }
    GameClock { id: clock }
    Timer {
        interval: 500 * figure.loopSeconds / strip.frames
        running: strip.status === Image.Ready
        repeat: true
        // The length of the look's text keeps neighbours out of step.
        onTriggered: {
            const frame = Math.floor(clock.now() / figure.loopSeconds * strip.frames);
            strip.frame = (frame + figure.look.length) % strip.frames;
        }
    }
}
