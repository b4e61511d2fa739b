#pragma once

#include "game/prelude.h"

namespace game {

// A button that opens the address in the setting that its `property string link` names.
class OpenUrlScript : public Component {
public:
    // With 1, when the invitation to the players' chat server is opened.
    static inline Event<int> OnOpenDiscord;

    using Component::Component;

private:
    void OnCreated() override;
    void OnClick() const;

    const std::string link = Property<std::string>("link");
};

}  // namespace game
