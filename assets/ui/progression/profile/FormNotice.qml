import QtQuick
import Kit

// Why a form can't go through. A form's notices share one place, and one shows at a time.
Paragraph {
    anchors.fill: parent
    visible: false
    size: 32
    color: Theme.red
}
