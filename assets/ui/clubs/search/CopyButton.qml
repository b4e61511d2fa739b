import QtQuick
import Kit

// Copies the id beside it.
IconButton {
    property string toast: "Copied club id"

    Script.name: "CopyToClipboard DefaultClickOnClick"
    width: 76
    reach: Theme.touchSize
    icon: "icons/copy"
}
