pragma Singleton
import QtQuick

// Palette, sizes and fonts. All lengths are design units on a 1080 x 1920 screen.
QtObject {
    readonly property color ink: "#2b1a2f"
    readonly property color white: "#fffdf5"
    readonly property color cream: "#fff3d6"
    readonly property color parchment: "#f3d9a8"
    readonly property color brown: "#8a5636"
    readonly property color night: "#252456"
    readonly property color navy: "#3a49b8"
    readonly property color red: "#ee4331"
    readonly property color orange: "#ff8a24"
    readonly property color gold: "#ffbe21"
    readonly property color green: "#58c42c"
    readonly property color lime: "#d5ee54"
    readonly property color highlight: "#ffeb04"
    readonly property color blue: "#2f9bee"
    readonly property color purple: "#a64df0"
    readonly property color steel: "#93a3c2"
    readonly property color track: "#4a3a66"
    readonly property color shadow: "#552b1a2f"
    readonly property color scrim: "#a6461a8c"
    readonly property color plum: "#6b5590"
    readonly property color lilac: "#d9c9f0"
    readonly property color sand: "#ffe6b3"
    readonly property color asphalt: "#7b7398"

    // Casual, Fan, Hardcore, Legend.
    readonly property var rarities: [
        { frame: steel, backdrop: "#7fb8b0", ornament: "" },
        { frame: blue, backdrop: "#3fc8f5", ornament: "ui/frame-fan" },
        { frame: purple, backdrop: "#e055d8", ornament: "ui/frame-hardcore" },
        { frame: gold, backdrop: orange, ornament: "ui/frame-legend" }
    ]

    readonly property int screenWidth: 1080
    readonly property int screenHeight: 1920
    readonly property int outline: 6
    readonly property int radius: 28
    readonly property int lip: 12
    readonly property int margin: 24
    readonly property int touchSize: 120  // The least that a thumb hits for sure.
    readonly property int topBarHeight: 160
    readonly property int bottomBarHeight: 180

    readonly property string displayFont: "League Spartan"
    readonly property string bodyFont: "Lato"
    readonly property int captionSize: 28
    readonly property int bodySize: 36
    readonly property int labelSize: 36
    readonly property int headingSize: 54
    readonly property int titleSize: 80

    // Light is warm and shade is violet; mixing with plain white or black turns colours grey.
    function lit(base: color, amount: real): color {
        return Qt.tint(base, Qt.rgba(1, 0.97, 0.8, amount));
    }

    function shaded(base: color, amount: real): color {
        return Qt.rgba(base.r * (1 - 0.7 * amount), base.g * (1 - amount), base.b * (1 - 0.65 * amount), 1);
    }
}
