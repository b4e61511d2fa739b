import QtQuick

// A matt cream slab: one row of a list or one cell of a grid.
Slab {
    implicitWidth: 940
    implicitHeight: 150
    color: Theme.cream
    lip: 10
    glossy: false
}
