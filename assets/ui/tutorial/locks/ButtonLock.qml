import QtQuick
import Kit

// The lock for a button, which it lies in and also disables.
TutorialLock {
    Script.name: "ButtonTutorialLock"
}
