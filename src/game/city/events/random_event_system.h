#pragma once

#include <memory>
#include <vector>

#include "game/city/events/event_rules.h"
#include "game/city/events/timed_event.h"
#include "services/database/snapshot.h"

namespace game {

// Now and then lets luck, good or bad, strike a building where a goon works, and runs the events
// that last. Nothing of it outlives the main scene: the next load restores it from the saved game.
class RandomEventSystem : public Component {
public:
    static inline Handle<RandomEventSystem> instance;

    using Component::Component;

    // Restores the saved candidates and events, either of which may be absent, and begins to draw.
    // The offline earnings must come after it: a building earned nothing while it was shut down.
    void Start(const services::Snapshot& candidates, const services::Snapshot& events);

    void TriggerRandomEvent();
    void SetCandidatesOnHold(const Building& building, bool onHold);

private:
    void LoadRandomEventCandidates(const services::Snapshot& snapshot);
    void LoadRandomEvents(const services::Snapshot& snapshot);

    // A counter that `saved` lacks starts from now, and is saved.
    void CreateCandidates(const Building& building, const services::Snapshot& saved = {});
    void RemoveCandidates(const Building& building);
    void SetTriggerCounter(RandomEventCandidate& candidate, int counter);

    Task<> RandomEventSystemTimer();
    void Strike(Building& building, bool isPositive);
    void UpdateRandomEventStateMachine();

    std::vector<RandomEventCandidate> eventCandidates;
    int maxNumberOfTriggers = 0;
    std::vector<std::unique_ptr<IRandomEventWithID>> currentEvents;
};

}  // namespace game
