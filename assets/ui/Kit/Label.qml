import QtQuick
import Engine

// Display lettering with a thick outline and a drop: titles, numbers and button labels.
RichLabel {
    size: Theme.labelSize
    minSize: Math.min(size, 26)
    color: Theme.white
    outlineColor: Theme.ink
    thickness: Math.max(3.5, size * 0.1)
    family: Theme.displayFont
    capHeight: 0.66
    lineSpacing: 1.08
}
