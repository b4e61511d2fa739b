import QtQuick
import Kit
import "../../shell/popups"

InfoPopup {
    title: "JOB DONE!"
    festive: true
    closeName: ""
    picture: "icons/gift"
    confirmText: "CHEERS!"
}
