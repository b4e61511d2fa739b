import QtQuick
import Kit

// Tells the tutorial while the panel that it lies in is open.
Item {
    property string context: "City"

    Script.name: "TutorialContextUpdater"
}
