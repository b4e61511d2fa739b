import QtQuick
import ".."

InfoPopup {
    title: "BUILDING RESUMES"
    picture: "consumables/building-resume"
    text: "Reopens a business that has been shut down, so that it starts earning again at "
        + "once."
}
