#pragma once

#include "game/prelude.h"

namespace game {

// The button that banks the cash of every building in the city in view.
class CollectCashButtonScript : public Component {
public:
    static inline Handle<CollectCashButtonScript> instance;

    using Component::Component;

    void onClick();

private:
    void OnCreated() override;
    void ActivateBasedOnLevel();
    static void CollectAllCashInCity(int cityIdx);
};

}  // namespace game
