import QtQuick
import Kit
import ".."

InfoPopup {
    title: "NOBODY ON GUARD"
    color: Theme.red
    picture: "icons/defense"
    text: "You can't leave your patch unguarded. Put at least one goon in your defense team."
}
