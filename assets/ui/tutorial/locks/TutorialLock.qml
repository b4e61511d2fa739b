import QtQuick
import Kit

// Covers a feature until a step of the main list or, if one is given, a mission level.
LockCover {
    property int unlockStep: 0
    property int unlockPlayerLevel: -1

    Script.name: "TutorialLock"
    caption: unlockPlayerLevel > 0 ? "LEVEL " + unlockPlayerLevel : ""
}
