import QtQuick
import Engine

// Small print without an outline. It is brown for a light surface; make it cream on a dark one.
RichLabel {
    size: Theme.captionSize
    minSize: Math.min(size, 26)
    color: Theme.brown
    family: Theme.bodyFont
    capHeight: 0.72
    lineSpacing: 1.2
    horizontalAlignment: Text.AlignLeft
}
