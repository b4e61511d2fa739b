import QtQuick

// Covers its parent with a blurred, violet snapshot of all that is drawn before it, taken each time
// it is shown, and blocks taps.
Item {
    id: root

    property real amount: 1
    property color tint: Theme.scrim

    // Whether an item can show anything. Each one behind takes a snapshot of the whole screen's
    // size, which the first time is fresh memory to clear, so the many empty holders are left out.
    function drawsSomething(item: Item): bool {
        if (item.children.length > 0)
            return true;
        return item.width > 0 && item.height > 0 && !String(item).startsWith("QQuickItem(");
    }

    // Everything under this item that can show, the lowest first.
    function itemsBehind() {
        let behind = [];
        for (let item = root; item.parent; item = item.parent) {
            const siblings = Array.from(item.parent.children);
            const place = siblings.indexOf(item);
            const lower = siblings.filter((other, index) => other.visible && other.opacity > 0
                && root.drawsSomething(other)
                && (other.z < item.z || (other.z === item.z && index < place)));
            behind = lower.sort((a, b) => a.z - b.z || siblings.indexOf(a) - siblings.indexOf(b)).concat(behind);
        }
        return behind;
    }

    // Halving the picture again and again, then enlarging it, blurs it without a shader.
    component Resampled: ShaderEffectSource {
        property int shrink

        anchors.fill: parent
        visible: false
        textureSize: Qt.size(Math.ceil(width / shrink), Math.ceil(height / shrink))
        hideSource: true
    }

    anchors.fill: parent

    Blocker {}

    Loader {
        anchors.fill: parent
        active: root.visible && root.width > 0 && root.GraphicsInfo.api !== GraphicsInfo.Software
        opacity: root.amount
        sourceComponent: Item {
            Item {
                id: snapshot

                anchors.fill: parent

                Repeater {
                    Component.onCompleted: model = root.itemsBehind()

                    Resampled {
                        required property Item modelData

                        visible: true
                        shrink: 4
                        live: false
                        hideSource: false
                        sourceItem: modelData
                        sourceRect: modelData ? root.mapToItem(modelData, 0, 0, width, height) : Qt.rect(0, 0, 1, 1)
                        opacity: modelData ? modelData.opacity : 0
                    }
                }
            }

            // Being opaque, this spares the renderer every pixel behind it.
            Rectangle { anchors.fill: parent; color: Theme.night }

            Resampled { id: eighth; sourceItem: snapshot; shrink: 8 }
            Resampled { id: sixteenth; sourceItem: eighth; shrink: 16 }
            Resampled { id: softened; sourceItem: sixteenth; shrink: 11 }
            Resampled { sourceItem: softened; shrink: 6; visible: true }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: root.tint
        opacity: root.amount
    }
}
