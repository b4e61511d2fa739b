import QtQuick
import Kit
import "../managers"
import "../panel"

// The city's controls over the map.
Item {
    anchors.fill: parent

    CityManagerBar {
        x: 22
        y: 664
    }

    IconButton {
        objectName: "collectAllCashButton"
        Script.name: "CollectCashButtonScript"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 22
        anchors.bottomMargin: Theme.bottomBarHeight + 44
        width: 150
        visible: false
        color: Theme.green
        icon: "icons/collect-all"

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
            anchors.verticalCenterOffset: -14
            size: 32
            text: "COLLECT"
        }
    }

    SelectedBuildingPanel {}
}
