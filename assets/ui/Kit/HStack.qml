import QtQuick

// A row whose items are centred on one another.
Grid {
    rows: 1
    spacing: Theme.margin
    verticalItemAlignment: Grid.AlignVCenter
}
