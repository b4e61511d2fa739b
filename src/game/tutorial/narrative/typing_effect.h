#pragma once

#include "game/prelude.h"

namespace game {

// Types a text into its label, one character at a time.
class TypingEffect : public Component {
public:
    static constexpr float TYPING_SPEED = 0.03f;  // Seconds a character.

    using Component::Component;

    // Replaces whatever is being typed.
    void SetText(std::string value);

    Event<> OnTyped;

private:
    Task<> Type(std::string textValue);

    Task<> typing;
};

}  // namespace game
