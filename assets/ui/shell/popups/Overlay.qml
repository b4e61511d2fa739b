import QtQuick
import Kit

// What popups are made under. It is only on while one of them is shown.
Blur {
    Script.name: "BlurScript"
    visible: false
}
