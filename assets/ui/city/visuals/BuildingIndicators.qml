import QtQuick
import Kit
import "../map"

// What floats over a business: at the origin its collect bubble or the sign that takes its place,
// at `tagAt` its number and arrow, and on its lot the price while it is for sale.
Item {
    id: root

    property point tagAt
    property point lotAt
    property int number
    property string price
    property bool bought: false
    property bool trading: false
    property bool affordable: false
    property bool nextToBuy: false
    property real shutdownProgress: 0
    property string opponent
    property real bob

    function puff(count: int) {
        cashPuff.burst(count);
    }

    // Not behind a fight, which hides the city.
    SequentialAnimation on bob {
        running: root.affordable && root.visible
        loops: Animation.Infinite

        NumberAnimation { to: -12; duration: 380 + 15 * root.number; easing.type: Easing.OutQuad }
        NumberAnimation { to: 0; duration: 380; easing.type: Easing.InQuad }
    }

    // On the building's front corner, so that it is never read as a neighbour's.
    Item {
        x: root.tagAt.x + 50
        y: root.tagAt.y - 70

        Badge {
            anchors.centerIn: parent
            height: 62
            visible: root.bought
            color: Theme.gold
            size: 34
            text: root.number
        }

        Sprite {
            x: 16
            y: root.bob - 52
            width: 76
            visible: root.trading && root.affordable
            sprite: "icons/arrow-up"
        }
    }

    Item {
        Script.name: "MapMarker"
        x: root.lotAt.x * 0.6 - width / 2
        y: root.lotAt.y - 30 + (root.affordable ? root.bob : 0)
        width: priceTag.visible ? priceTag.width : 0
        height: priceTag.height

        Slab {
            id: priceTag

            width: priceLabel.width + 64
            height: 88
            visible: !root.bought && (root.affordable || root.nextToBuy)
            radius: 26
            lip: 8
            color: root.affordable ? Theme.green : Theme.gold

            Amount {
                id: priceLabel

                anchors.centerIn: parent
                icon: "icons/cash"
                size: 42
                text: root.price
            }

            Sprite {
                x: parent.width - 34
                y: -50
                width: 78
                rotation: 10
                sprite: root.affordable ? "icons/unlock" : "icons/lock"
            }
        }
    }

    CollectBubble {
        objectName: "collectButton"
        visible: false
    }

    MapPin {
        objectName: "shutdownIndicator"
        Script.name: "MapMarker"
        visible: false
        icon: "icons/shut-down"
        ringColor: Theme.red
        progress: root.shutdownProgress
        text: "CLOSED"
        captionColor: Theme.red
    }

    MapPin {
        objectName: "fightIndicator"
        Script.name: "MapMarker"
        visible: false
        scale: 1.25
        icon: root.opponent || "icons/knuckles"
        ringColor: Theme.red
        text: "FIGHT!"
        captionColor: Theme.red
        beckons: true
    }

    CashParticleEffect {
        id: cashPuff
    }
}
