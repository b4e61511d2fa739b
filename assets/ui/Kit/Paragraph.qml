import QtQuick

// Centred sentences, as wide as a popup's sheet allows.
BodyText {
    width: 780
    wrap: true
    size: Theme.bodySize
    horizontalAlignment: Text.AlignHCenter
}
