import QtQuick
import Kit
import "../daily"
import "../parts"

// One bundle, the day's and the week's offers, and last the free diamonds.
Item {
    Script.name: "SpecialOffersManager"
    anchors.fill: parent
    visible: false

    ShopPage {
        objectName: "specialOffersScrollBar"
        visible: true
        padding: 34
        spacing: 36

        VStack {
            objectName: "loadingIndicator"
            topPadding: 120
            bottomPadding: 120

            Spinner {}
            Label { objectName: "loadingText"; size: 44 }
        }

        VStack {
            objectName: "offersContent"
            visible: false

            VStack { objectName: "onceInALifetimeBundlesParent" }
            ShopHeading { text: "DAILY OFFERS"; timerName: "dailyOffersTimerText" }
            VStack { objectName: "dailyOffersParent" }
            ShopHeading { text: "WEEKLY OFFERS"; timerName: "weeklyOffersTimerText" }
            VStack { objectName: "weeklyOffersParent" }
        }

        DailyDiamonds {}
    }
}
