import QtQuick
import Kit

// The kit's card with the marks that goons and items carry. Set only its width.
Card {
    id: card

    property string levelText
    property string epaulette
    // The ids of up to two teams; 0 is the defense team.
    property var teamMarks: []
    property bool equipped: false
    property bool arrested: false
    property bool upgraded: false
    // Items are shown whole, where a bust fills the window.
    property bool wholePicture: false

    function clearMarks() {
        levelText = "";
        epaulette = "";
        typeIcon = "";
        count = "";
        teamMarks = [];
        isNew = equipped = arrested = upgraded = locked = wholePicture = false;
    }

    function showUnknown(silhouette: string) {
        clearMarks();
        portrait = silhouette;
        name = "";
        rarity = maxStars = 0;
        locked = wholePicture = true;
    }

    rarityName: levelText
    maxStars: 0
    portraitSizing: wholePicture ? SpriteItem.Fit : SpriteItem.Crop
    portraitContent: Loader {
        anchors.fill: parent
        active: card.arrested
        sourceComponent: PrisonBars {}
    }

    Loader {
        z: -1
        anchors.fill: parent
        anchors.margins: -9
        active: card.isNew
        sourceComponent: Rectangle {
            radius: 41
            color: Theme.lime
            border.width: 3
            border.color: Theme.white
        }
    }

    Sprite {
        x: -10
        y: 222
        width: 84
        sprite: card.epaulette
    }

    Column {
        x: 218
        y: 298 - height
        spacing: -6

        Loader {
            active: card.equipped
            visible: active
            sourceComponent: Sprite { width: 68; sprite: "icons/equipped" }
        }

        Repeater {
            model: card.teamMarks

            TeamMark {
                required property int modelData

                teamId: modelData
            }
        }
    }

    Loader {
        x: 196
        y: -24
        active: card.upgraded
        sourceComponent: Sprite { width: 104; sprite: "icons/arrow-up" }
    }
}
