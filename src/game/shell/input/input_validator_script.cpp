#include "game/shell/input/input_validator_script.h"

#include "engine/text/text_tools.h"

namespace game {

REGISTER_COMPONENT(InputValidatorScript);

std::string InputValidatorScript::Filtered(std::string_view text) {
    constexpr std::string_view ALLOWED = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string filtered = ToUpper(text);
    std::erase_if(filtered, [&](char letter) { return ALLOWED.find(letter) == ALLOWED.npos; });
    return filtered;
}

// The field tells `typed` before `edited`, so other listeners only ever see the filtered text.
void InputValidatorScript::OnCreated() {
    Self().Signal("typed").Add(this, [this] { ValidateInput(); });
}

void InputValidatorScript::ValidateInput() const {
    Self().Call("correct", {Filtered(Self<InputField>().GetText())});
}

}  // namespace game
