#pragma once

#include "game/prelude.h"

namespace game {

// Asks for the player's consent to adverts and analytics, once, and passes the answer on.
class GDPRScript : public Component {
public:
    static inline Handle<GDPRScript> instance;

    using Component::Component;

    // Asks again, for a player who wants to change their answer.
    void ShowConsentForm();

private:
    void OnStart() override;

    Task<> PassOnAnswer(Task<> form);
};

}  // namespace game
