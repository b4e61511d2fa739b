import QtQuick
import Kit

UsePopup {
    effect: Paragraph {
        width: 720
        text: "Each takeback moves you 5 fights down the PvE ladder, as far as level 1."
    }
}
