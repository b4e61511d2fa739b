#pragma once

#include "game/prelude.h"

namespace game {

// Keeps an InputField to capital letters, digits and blanks.
class InputValidatorScript : public Component {
public:
    using Component::Component;

    static std::string Filtered(std::string_view text);

    void ValidateInput() const;

private:
    void OnCreated() override;
};

}  // namespace game
