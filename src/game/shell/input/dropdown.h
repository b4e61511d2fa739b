#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

// A long list of options with a field that filters it (SearchableDropdown.qml).
class Dropdown : public Component {
public:
    struct OptionData {
        std::string text;   // In upper case, or the search will not find it.
        std::string image;  // A sprite.
    };

    using Component::Component;

    const std::vector<OptionData>& Options() const { return options; }
    void SetOptions(std::vector<OptionData> list);
    void ClearOptions() { SetOptions({}); }

    // The index of the selected option, or NO_CHOICE. Setting it closes the list; an index that
    // names no option leaves the field blank until the player picks one.
    static constexpr int NO_CHOICE = -1;
    int Value() const { return value; }
    void SetValue(int index);

    // Opens or closes the list.
    void SetValuesActive(bool active);
    void OnClick();

    Event<> OnValueChanged;

protected:
    void OnCreated() override;

private:
    void OnDisabled() override { SetValuesActive(false); }

    void UpdateUI() const;
    // Also false before the options are set.
    bool HasChoice() const { return value >= 0 && value < std::ssize(options); }

    const InputField inputField = Find<InputField>("inputField");
    std::vector<OptionData> options;
    int value = 0;
    bool open = false;
};

}  // namespace game
