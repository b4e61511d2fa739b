import QtQuick
import Kit

// A head-to-head record: won, lost and drawn.
Label {
    objectName: "wonDrewLost"
    Script.name: "WonDrewLostLoader"
    visible: false
    maxWidth: 220
    size: 42
}
