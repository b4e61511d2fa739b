import QtQuick
import Kit
import "../../shell/input"

SafePopup {
    Label { objectName: "totalText"; size: 44 }

    AmountPicker { id: picker }

    HStack {
        GameButton { objectName: "secondButton"; width: 360; text: "OPEN 10" }
        GameButton { objectName: "confirmButton"; text: "OPEN " + picker.amount }
    }
}
