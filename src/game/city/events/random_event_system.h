#pragma once

#include "game/prelude.h"
#include "services/database/snapshot.h"

namespace game {

// Now and then lets luck, good or bad, strike a building where a goon works.
class RandomEventSystem : public Component {
public:
    static inline Handle<RandomEventSystem> instance;

    using Component::Component;

    // At start-up, in this order. Either snapshot may be absent. The offline earnings come after
    // the events, because a building earns nothing while it is shut down.
    void LoadRandomEventCandidates(const services::Snapshot& snapshot);
    void LoadRandomEvents(const services::Snapshot& snapshot);
    void Run();

    void TriggerRandomEvent();
};

}  // namespace game
