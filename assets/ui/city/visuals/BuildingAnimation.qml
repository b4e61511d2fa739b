import QtQuick
import Kit
import "../map"

// A moving part of a business: a fan who hops, or smoke that rises and fades.
MapSprite {
    id: root

    property var part: ({ motion: "hop", clipLength: 1, loopCount: 1, minTime: 0, maxTime: 0 })
    property bool playing: false
    property real phase: 0
    readonly property bool rises: part.motion === "rise"

    function rest(): int {
        return 1000 * (part.minTime + Math.random() * (part.maxTime - part.minTime));
    }

    opacity: rises ? Math.sin(Math.PI * phase) : 1
    transform: Translate {
        y: root.rises ? -70 * root.phase : -64 * root.phase * (1 - root.phase)
    }
    onPlayingChanged: phase = 0

    SequentialAnimation {
        running: root.playing && root.visible
        loops: Animation.Infinite

        PauseAnimation { duration: root.rest() }
        NumberAnimation {
            target: root
            property: "phase"
            from: 0
            to: 1
            duration: 1000 * root.part.clipLength
            loops: root.part.loopCount
        }
    }
}
