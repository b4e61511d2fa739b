import QtQuick

InfoPopup {
    title: "NO RESUMES"
    picture: "consumables/building-resume"
    text: "You have no resume to reopen the building with. The store sells them."
    confirmText: "TO THE STORE"
}
