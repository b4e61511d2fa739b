import QtQuick
import Kit

SafePopup {
    Label { size: Theme.headingSize; text: "ALL YOURS!" }
    Paragraph { text: "Get cracking, or stash the lot in your hideout." }

    HStack {
        GameButton { objectName: "keepButton"; width: 360; color: Theme.blue; text: "KEEP" }
        GameButton { objectName: "confirmButton" }
    }
}
