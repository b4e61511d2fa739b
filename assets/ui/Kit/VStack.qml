import QtQuick

// A column whose items are centred on one another.
Grid {
    columns: 1
    spacing: Theme.margin
    horizontalItemAlignment: Grid.AlignHCenter
}
