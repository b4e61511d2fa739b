import QtQuick
import Kit
import "../clubs/emblem"

// Club emblems at random, anew each time it is shown.
Backdrop {
    Script.name: "ClubInstancingTest"

    Grid {
        anchors.centerIn: parent
        columns: 4
        spacing: 16

        Repeater {
            model: 28

            ClubEmblem { width: 240; name: "TORCHTOWN" }
        }
    }
}
