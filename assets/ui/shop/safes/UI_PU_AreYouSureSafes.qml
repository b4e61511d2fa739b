import QtQuick
import Kit

SafePopup {
    Label { size: Theme.headingSize; text: "ARE YOU SURE?" }
    Paragraph { text: "No refunds, and no questions asked." }
    GameButton { objectName: "confirmButton"; width: 680 }
}
