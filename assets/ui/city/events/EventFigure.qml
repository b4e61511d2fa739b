import QtQuick
import Kit

// The number that an event is about.
Well {
    property alias icon: amount.icon
    property alias textName: amount.textName
    property alias textColor: amount.color

    width: 520
    height: 116

    Amount {
        id: amount

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 3
        size: 64
        textName: "moneyAmount"
    }
}
