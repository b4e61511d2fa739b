#include "game/tutorial/narrative/typing_effect.h"

#include "engine/text/text_tools.h"

namespace game {

void TypingEffect::SetText(std::string value) {
    typing.Cancel();
    typing = Run(Type(std::move(value)));
}

// By the clock rather than by waits, so that the pace does not depend on the frame rate.
Task<> TypingEffect::Type(std::string textValue) {
    const int length = CharacterCount(textValue);
    Self<Text>().SetPlain(FirstCharacters(textValue, 1));
    co_await Tween(TYPING_SPEED * static_cast<float>(length), [&](float t) {
        const int typed = static_cast<int>(t * static_cast<float>(length)) + 1;
        Self<Text>().SetPlain(FirstCharacters(textValue, typed));
    });
    OnTyped.Raise();
}

REGISTER_COMPONENT(TypingEffect);

}  // namespace game
