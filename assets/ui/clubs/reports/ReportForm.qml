import QtQuick
import Kit

// The lower half of a report screen. Its children are the boxes, each named "reason".
VStack {
    default property alias reasons: list.data

    spacing: 28

    BodyText { height: 40; size: Theme.bodySize; text: "What's wrong? Tick all that apply." }

    Well {
        width: 784
        height: list.height + 56

        Column { id: list; x: 30; y: 30; spacing: 18 }
    }

    GameButton {
        objectName: "submitButton"
        Script.name: "DefaultClickOnClick"
        width: 480
        color: Theme.red
        icon: "icons/report"
        text: "SUBMIT"
    }
}
