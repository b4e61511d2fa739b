pragma ComponentBehavior: Bound
import QtQuick
import Kit

Item {
    id: root

    property int earned
    property int total: 5
    property real starSize: 52

    implicitWidth: starSize * (0.9 * total + 0.1)
    implicitHeight: starSize

    Repeater {
        model: root.total

        Sprite {
            required property int index

            x: index * root.starSize * 0.9
            width: root.starSize
            sprite: index < root.earned ? "icons/star" : "icons/star-empty"
        }
    }
}
