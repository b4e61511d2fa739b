import QtQuick
import Kit

// The kit's widgets on one screen: ./dev preview assets/ui/gallery/WidgetGallery.qml gallery.png
Menu {
    title: "WIDGETS"
    icon: "icons/gear"
    closeName: "closeButton"
    topInset: 0

    VStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        spacing: 30

        HStack {
            CurrencyPill { icon: "icons/cash"; text: "8.42M" }
            CurrencyPill { icon: "icons/torch"; text: "1,250"; plusName: "plus" }
            Amount { icon: "icons/diamond"; text: "340" }
            Badge { text: "3" }
            InfoButton {}
        }

        HStack {
            spacing: 40

            Card {
                rarity: 3
                rarityName: "LEGEND"
                name: "THE GUV'NOR"
                portrait: "avatars/story-speaker"
                typeIcon: "icons/manager"
                stars: 4
                isNew: true
            }

            Card {
                width: 170
                rarity: 1
                name: "BIG MO"
                portrait: "avatars/story-enemy"
                count: "x4"
                locked: true
            }

            VStack {
                GameButton { caption: "UPGRADE"; icon: "icons/cash"; text: "2.18M" }
                GameButton { height: 100; color: Theme.gold; text: "BUY 10 FOR     <sprite=11>120" }
                GameButton { height: 100; text: "LOCKED"; icon: "icons/lock"; interactable: false }
            }
        }

        Panel {
            width: 1030
            height: 960
            color: Theme.purple
            title: "A PANEL"

            VStack {
                anchors.centerIn: parent

                HStack {
                    Tab { text: "STORE"; selected: true }
                    Tab { text: "SAFES" }
                    Dropdown { width: 360; options: ["OPEN", "INVITE ONLY"] }
                }

                HStack {
                    Stat {
                        width: 420
                        icon: "icons/cash"
                        caption: "Takings"
                        text: "86.4K <sprite=15><color=#D5EE54> 107K"
                    }

                    StepSelector { width: 440; labels: ["x1", "x10", "MAX"]; currentIndex: 1 }
                }

                HStack {
                    ProgressBar { value: 0.4; preview: 0.6; text: "42/50" }
                    Slider { value: 0.7 }
                }

                HStack {
                    Toggle { isOn: true }
                    Toggle {}
                    CheckBox { isOn: true; text: "Agreed" }
                    Sprite { sprite: "icons/clock"; fill: 0.65; fillMethod: Sprite.Radial }
                    Spinner { width: 64 }
                }

                HStack {
                    InputField { width: 420; placeholder: "Search"; icon: "icons/search" }
                    InputField { width: 420; text: "Big Mo" }
                }

                Paragraph {
                    text: "Sentences wrap, hold <color=red>colour</color>, <sprite=3> pictures and <link=terms>links</link>."
                }

                Label {
                    width: 500
                    text: "A name that is far too long to fit even after it has shrunk"
                }
            }
        }
    }

    Row {
        y: parent.height

        TabButton { width: 240; text: "CITY"; icon: "icons/city"; selected: true }
        TabButton { text: "SHOP"; icon: "icons/shop" }
        TabButton { text: "FIGHTS"; icon: "icons/fights" }
        TabButton { text: "GOONS"; icon: "icons/goons" }
        TabButton { text: "CLUBS"; icon: "icons/clubs"; interactable: false }
    }
}
