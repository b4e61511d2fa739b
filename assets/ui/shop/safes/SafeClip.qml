pragma ComponentBehavior: Bound
import QtQuick
import Kit

// A safe lands, holds out against three attempts, swells with light and bursts open. Everything is
// drawn from `position`, around the middle of the safe.
Item {
    id: film

    // An OpenSafeAnimationType.
    property int type: 0
    property string safe: "safes/gold"
    property int rarity: 0

    property real position: 0
    readonly property real length: 3.4

    // Nobody, a manager, a schemer or a brawler.
    readonly property int cracker: Math.floor(type / 2)
    readonly property var heap: type % 2 === 0 ? [] : [
        [-370, 150], [370, 150], [-375, -95], [375, -95], [-250, -335], [250, -335], [0, -340],
        [-125, -580], [125, -580]
    ]

    readonly property real landingAt: 0.35
    readonly property real firstAttemptAt: 0.95
    readonly property real attemptEvery: 0.42
    readonly property real strainAt: 1.95
    readonly property real burstAt: 2.5

    readonly property bool hasLanded: position >= landingAt
    readonly property real beat: (position - firstAttemptAt) / attemptEvery
    readonly property int attempts: Math.max(0, Math.min(3, 1 + Math.floor(beat)))
    readonly property bool isOpen: position >= burstAt

    // Seconds since the latest knock, and the wobble that it left.
    readonly property real sinceKnock: Math.max(0, position - (isOpen ? burstAt
        : attempts > 0 ? firstAttemptAt + (attempts - 1) * attemptEvery : landingAt))
    readonly property real wobble: hasLanded ? Math.exp(-9 * sinceKnock) * Math.cos(26 * sinceKnock) : 0
    readonly property real strain: isOpen ? 0 : between(strainAt, burstAt)
    readonly property real light: isOpen ? 1 : attempts * 0.17 + strain * 0.4
    readonly property color lightColor: attempts < 3 ? Theme.cream : Theme.lit(Theme.rarities[rarity].frame, 0.3)

    signal landed
    signal attempted
    signal burst

    function between(from: real, to: real): real {
        return Math.max(0, Math.min(1, (position - from) / (to - from)));
    }

    // How far above its place something is that lands at `end`.
    function dropping(end: real): real {
        return 1500 * (1 - Math.pow(between(end - landingAt, end), 2));
    }

    Script.name: "ClipPlayer"
    onHasLandedChanged: if (hasLanded && position < burstAt) landed()
    onAttemptsChanged: if (attempts > 0 && position < burstAt) attempted()
    onIsOpenChanged: if (isOpen) burst()
    transform: Translate {
        x: 10 * film.strain * Math.sin(83 * film.position)
        y: 22 * film.wobble
    }

    Rays {
        anchors.centerIn: parent
        width: 1500
        scale: 0.6 + film.light
        opacity: 0.15 + film.light
        tint: film.lightColor
        period: 9000
    }

    Glow {
        anchors.centerIn: parent
        width: 1500
        opacity: 0.25 + 0.75 * film.light
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 250
        width: (film.heap.length > 0 ? 1040 : 660) * film.between(0, film.landingAt)
        height: 110
        radius: height / 2
        color: Theme.shadow
    }

    // The other nine, stacked behind.
    Repeater {
        model: film.heap

        Sprite {
            required property int index
            required property var modelData

            x: modelData[0] - width / 2
            y: modelData[1] - height / 2 - film.dropping(0.4 + 0.05 * index) - 24 * Math.abs(film.wobble)
            width: 320
            rotation: (index % 2 ? 5 : -5) * film.wobble
            sprite: film.position > film.burstAt + 0.03 * index ? film.safe + "-open" : film.safe
        }
    }

    Item {
        id: body

        x: -width / 2
        y: -height / 2 - film.dropping(film.landingAt)
        width: 720
        height: width
        rotation: (film.attempts > 0 ? 5 * film.wobble : 0) + 3.5 * film.strain * Math.sin(70 * film.position)
        transform: Scale {
            origin: Qt.vector3d(body.width / 2, body.height * 0.94, 0)
            xScale: 1 + 0.14 * film.wobble + 0.16 * film.strain
            yScale: 1 - 0.18 * film.wobble + 0.16 * film.strain
        }

        Sprite {
            anchors.fill: parent
            visible: !film.isOpen
            sprite: film.safe + "-cabinet"

            // Light finds the gap around the door.
            Rectangle {
                x: 118
                y: 166
                width: 424
                height: 424
                radius: 44
                color: "transparent"
                border.width: 14 + 12 * film.strain
                border.color: film.lightColor
                opacity: Math.min(1, 1.8 * film.light)
            }

            Sprite {
                readonly property var stops: [0, 150, -90, 360]
                readonly property real turn: stops[film.attempts] - stops[Math.max(0, film.attempts - 1)]

                x: -24
                y: 20
                width: parent.width
                sprite: film.safe + "-lock"
                rotation: stops[film.attempts] - turn * Math.exp(-12 * film.sinceKnock) + 1080 * Math.pow(film.strain, 2)
            }
        }

        Sprite {
            x: -128
            y: -60
            width: 840
            visible: film.isOpen
            sprite: film.safe + "-open"
        }
    }

    // A wrench, a finger on the dial, a flare or a bat. It draws back between its attempts.
    Sprite {
        readonly property real away: Math.sqrt(Math.abs(Math.sin(Math.PI * film.beat)))
        readonly property var tool: [
            { sprite: "icons/wrench", x: -290, y: -10, reachX: -20, reachY: -30, turn: 0, swing: 40 },
            { sprite: "icons/finger", x: -140, y: 50, reachX: 70, reachY: 110, turn: -14, swing: -14 },
            { sprite: "icons/torch", x: -440, y: 40, reachX: -90, reachY: 90, turn: 10, swing: -24 },
            { sprite: "icons/bat", x: 0, y: -250, reachX: 160, reachY: -150, turn: -125, swing: 115 }
        ][film.cracker]

        x: tool.x + tool.reachX * away
        y: tool.y + tool.reachY * away
        width: 360
        visible: scale > 0
        scale: film.between(0.55, 0.75) - film.between(film.strainAt, film.strainAt + 0.2)
        rotation: tool.turn + tool.swing * away
        sprite: tool.sprite
    }

    // Sparks at every knock: along the floor as it lands, and then all round.
    Repeater {
        model: 12

        Sprite {
            required property int index
            readonly property real flight: Math.min(1, film.sinceKnock / 0.4)
            readonly property real angle: film.attempts > 0 ? index * 2.4 + film.attempts
                                                            : index % 2 * Math.PI + 0.05 * (index - 6)
            readonly property real reach: (300 + 90 * (index % 4)) * Math.sqrt(0.1 + flight)

            x: reach * Math.cos(angle) - width / 2
            y: reach * Math.sin(angle) - height / 2 + (film.attempts > 0 ? 0 : 290)
            width: 130
            visible: film.hasLanded && flight < 1
            scale: 1 - flight
            sprite: "icons/sparkle"
        }
    }

    // The loot comes at the camera.
    Repeater {
        model: 26

        Sprite {
            required property int index
            readonly property real flight: Math.pow(film.between(film.burstAt, film.length), 0.7)
            readonly property real reach: (700 + 220 * (index % 5)) * flight

            x: reach * Math.cos(index * 2.4) - width / 2
            y: reach * Math.sin(index * 2.4) - height / 2
            width: 170
            visible: film.isOpen && flight < 1
            scale: 0.4 + 1.4 * flight
            rotation: index * 50 + 300 * flight
            sprite: ["icons/torch", "icons/star", "icons/cards", "icons/sparkle"][index % 4]
        }
    }

    // A blink as it bursts, and the flash that the reward screen comes out of.
    Rectangle {
        anchors.centerIn: parent
        width: 4000
        height: width
        color: Theme.white
        opacity: Math.max(film.isOpen ? 0.6 - 5 * film.sinceKnock : 0,
                          film.between(2.85, 3.05) - film.between(3.2, film.length))
    }
}
