import QtQuick
import Kit
import "../../goons/cards"

// The goon that an event is about. It breaks out of the popup's picture.
Item {
    x: 44
    y: 190
    width: 200
    rotation: -6

    GoonCard { width: parent.width }
}
