import QtQuick
import Engine

// A picture, square unless it is given a height. It is painted anew for each size: animate `scale`.
// QtQuick has a type of this name too, so `import Kit` must come after `import QtQuick`.
SpriteItem {
    implicitWidth: 96
    implicitHeight: width
}
