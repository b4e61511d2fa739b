import QtQuick
import Engine

// A glow in the shape of a sprite, to stand behind that sprite at the same size.
HaloItem {
    color: Theme.white
    spread: 20
}
