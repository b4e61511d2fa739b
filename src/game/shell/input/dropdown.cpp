/*
 * Keeps the options, the chosen index and whether the list is open, and passes them to the item as
 * properties. Typing filters the rows; a picked row comes back as a signal carrying its option's
 * index and goes through SetValue, which closes the list and raises the change event.
 */
#include "game/shell/input/dropdown.h"

#include "engine/text/text_tools.h"

namespace game {

REGISTER_COMPONENT(Dropdown);

void Dropdown::OnCreated() {
    Find<Button>("arrow").OnClick(this, [this] { OnClick(); });
    Find<Button>("openArea").OnClick(this, [this] {
        SetValuesActive(true);
        inputField.Activate();
    });
    inputField.OnEdited(this, [this](const std::string&) { UpdateUI(); });
    Self().Signal("dismissed").Add(this, [this] { SetValuesActive(false); });
    Self().Signal("picked").Add(
        this, [this](const engine::Value::List& index) { SetValue(index[0].As<int>()); });
}

void Dropdown::SetOptions(std::vector<OptionData> list) {
    options = std::move(list);
    // Checks the old choice against the new list: with three options left, index 5 becomes
    // NO_CHOICE. Listeners are told even if the index stays the same.
    SetValue(value);
}

void Dropdown::SetValue(int index) {
    value = index >= 0 && index < std::ssize(options) ? index : NO_CHOICE;
    Self().Set("value", value);
    Self().Set("image", HasChoice() ? options[value].image : "");
    SetValuesActive(false);
    OnValueChanged.Raise();
}

void Dropdown::SetValuesActive(bool active) {
    open = active;
    // While open, the field starts as an empty search; closed, it shows the choice.
    inputField.SetText(open || !HasChoice() ? "" : options[value].text);
    Self().Set("open", open);
    if (open) {
        UpdateUI();
        Self().Call("snapToRow", {std::max(value, 0)});
    }
}

void Dropdown::OnClick() {
    SetValuesActive(!open);
}

void Dropdown::UpdateUI() const {
    const std::string search = ToUpper(inputField.GetText());
    engine::Value::List rows;
    for (int index = 0; const auto& [text, image] : options) {
        if (text.find(search) != std::string::npos) {
            // Rows carry the index in the full list, because filtering shifts positions: if only
            // option 4 matches, it is the first row but still picks 4.
            rows.emplace_back(
                engine::Value::Record{{"option", index}, {"text", text}, {"image", image}});
        }
        ++index;
    }
    Self().Set("rows", rows);
}

}  // namespace game
