import QtQuick
import Kit

// A line of text that the player types; with `wrap`, several lines of it.
Well {
    id: root

    property alias text: input.text
    property alias placeholder: hint.text
    property alias icon: picture.sprite
    property int characterLimit: 0
    property bool interactable: true
    property bool password: false
    property bool wrap: false
    property real size: 40
    property real rightPadding: 24
    readonly property alias editing: input.activeFocus
    readonly property alias textHeight: input.contentHeight

    // `typed` comes first, and gives a filter the chance to correct the text.
    signal typed
    signal edited
    signal submitted

    function activate() {
        if (interactable)
            input.forceActiveFocus();
    }

    // Replaces the text and leaves the cursor where it was.
    function correct(corrected: string) {
        const fromEnd = input.length - input.cursorPosition;
        input.text = corrected;
        input.cursorPosition = Math.max(0, input.length - fromEnd);
    }

    implicitWidth: 700
    implicitHeight: 100
    floorColor: interactable ? Theme.white : Theme.parchment
    border.width: 5
    border.color: editing ? Theme.navy : Theme.ink

    MouseArea {
        anchors.fill: parent
        onClicked: root.activate()
    }

    Sprite {
        id: picture

        anchors.verticalCenter: parent.verticalCenter
        x: 20
        width: sprite ? 60 : 0
    }

    BodyText {
        id: hint

        anchors.fill: input
        anchors.topMargin: root.wrap ? 8 : 0
        visible: input.displayText === ""
        size: root.size
        opacity: 0.55
        verticalAlignment: input.verticalAlignment
    }

    TextInput {
        id: input

        anchors.fill: parent
        anchors.margins: root.wrap ? 20 : 8
        anchors.leftMargin: picture.width > 0 ? 92 : 26
        anchors.rightMargin: root.rightPadding
        clip: true
        enabled: root.interactable
        maximumLength: root.characterLimit > 0 ? root.characterLimit : 32767
        echoMode: root.password ? TextInput.Password : TextInput.Normal
        wrapMode: root.wrap ? TextInput.Wrap : TextInput.NoWrap
        verticalAlignment: root.wrap ? TextInput.AlignTop : TextInput.AlignVCenter
        color: Theme.ink
        selectionColor: Theme.blue
        font.family: Theme.bodyFont
        font.weight: Font.Black
        font.pixelSize: root.size
        cursorDelegate: Rectangle {
            width: 4
            visible: parent.activeFocus
            color: Theme.navy
        }
        onTextEdited: {
            root.typed();
            root.edited();
        }
        onAccepted: root.submitted()
    }
}
