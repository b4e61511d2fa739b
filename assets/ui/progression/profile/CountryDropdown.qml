import QtQuick
import Kit
import "../../shell/input"

SearchableDropdown {
    objectName: "countryDropdown"
    Script.name: "CountryDropdown"
}
