/*
 * Draws a winner at random intervals among the goons at work, turns the win into an event and
 * drives the lasting events once a second. Each assigned goon adds a good and a bad candidate,
 * whose counters are compared with the number of events seen so far. A win goes from the timer
 * through the draw to a strike, which either moves cash at once or saves and enters a timed event.
 * Counters are saved as they change, so the odds survive a restart.
 */
#include "game/city/events/random_event_system.h"

#include <algorithm>

#include "game/city/buildings/building.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/events/city_events.h"
#include "game/city/events/prd_settings.h"
#include "game/cloud/gateway/collection_saves.h"
#include "game/core/clock/time_manager.h"
#include "game/core/parameters/global_parameters.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/goons/model/goon_script.h"

namespace game {
namespace {

using enum SavableRandomEventType;

struct EventKind {
    std::string_view name;
    // Decides the path in Strike: a value here leads to a saved event, an empty one to an
    // immediate change of funds.
    std::optional<SavableRandomEventType> timed;  // None for a lump of cash.
};

// In the order of their weights.
constexpr EventKind GOOD_NEWS[] = {{"fundsRecieved", {}},
                                   {"businessBooming", BusinessBooming},
                                   {"upgradesCheaper", UpgradesCheaper}};
// PRDSettings fills its negative weights in this same order. Moving an entry here alone would hand
// its odds to another event.
constexpr EventKind BAD_NEWS[] = {
    {"fundsLost", {}}, {"goonArrested", GoonArrested}, {"buildingShutdown", BuildingShutdown}};

bool AreEventsScheduled() {
    // Missing parameters or a maximum of 0 hold the timer back, and it goes on once both
    // conditions are met.
    const auto& parameters = GlobalParameters::RandomEventSystem;
    return parameters && parameters->frequencyMax > 0;
}

}  // namespace

void RandomEventSystem::Start(const services::Snapshot& candidates,
                              const services::Snapshot& events) {
    // The candidates come first because a hold is not saved with them: an event that resumes can
    // set it again only on candidates that exist. The handlers follow before the events load, so
    // that a goon who leaves as an overdue event ends takes his candidates along.
    LoadRandomEventCandidates(candidates);
    Building::OnGoonSet.Add(this, [this](Building& building) { CreateCandidates(building); });
    Building::OnGoonRemoved.Add(
        this, [this](Building& building, GoonScript&) { RemoveCandidates(building); });
    LoadRandomEvents(events);

    RandomEventSystemTimer();
    Repeat(1, 1, [this] { UpdateRandomEventStateMachine(); });
}

void RandomEventSystem::LoadRandomEventCandidates(const services::Snapshot& snapshot) {
    for (const services::Snapshot& counter : snapshot.Children()) {
        // The number of events seen has no record of its own. It is the largest counter, since a
        // winner's counter is set to the new total.
        maxNumberOfTriggers = std::max(maxNumberOfTriggers, counter.Int());
    }
    for (const auto& building : BuildingManager::instance->buildings) {
        if (building->assignedGoon) {
            CreateCandidates(*building, snapshot);
        }
    }
}

// Those that ran out end last, when it is known which goons and buildings are still held.
void RandomEventSystem::LoadRandomEvents(const services::Snapshot& snapshot) {
    for (const services::Snapshot& child : snapshot.Children()) {
        const auto record = FromJson<RandomEventSaveData>(child.RawJson());
        // A record that yields no event is passed over.
        if (auto event = MakeTimedEvent(record, child.Key())) {
            currentEvents.push_back(std::move(event));
            currentEvents.back()->Resume();
        }
    }
    // A second pass, so that every event has worked out its elapsed time before the first one
    // ends.
    for (const auto& event : currentEvents) {
        event->ExitIfOverdue();
    }
}

void RandomEventSystem::CreateCandidates(const Building& building,
                                         const services::Snapshot& saved) {
    const GoonData& goon = building.assignedGoon->data;
    const Luck<float> chances =
        PRDSettings::Get().GetNominalChanceValues(building.buildingData.businessType, goon.type);
    for (const bool isPositive : {true, false}) {
        // The reference holds until the vector grows again, so it must not be kept beyond this
        // turn of the loop.
        RandomEventCandidate& candidate = eventCandidates.emplace_back(
            RandomEventCandidate{building.workplaceId, goon.id, isPositive,
                                 isPositive ? chances.positive : chances.negative});
        if (const auto counter = saved.Child(std::to_string(candidate.UniqueID()));
            counter.Exists()) {
            candidate.triggerCounter = counter.Int();
        } else {
            // A newcomer starts level with the latest winner, at one draw's weight, rather than as
            // if passed over since the first event.
            SetTriggerCounter(candidate, maxNumberOfTriggers);
        }
    }
}

void RandomEventSystem::RemoveCandidates(const Building& building) {
    std::erase_if(eventCandidates, [&building](const RandomEventCandidate& candidate) {
        const bool leaves = candidate.workplaceId == building.workplaceId;
        if (leaves) {
            // The key is built from the candidate's own ids, so it does not depend on a goon still
            // being assigned to the building. The saved counter goes with the candidate, and a
            // goon who returns starts afresh.
            RealtimeSaveManager::DeleteRandomEventCandidate(candidate.UniqueID());
        }
        return leaves;
    });
}

void RandomEventSystem::SetCandidatesOnHold(const Building& building, bool onHold) {
    for (RandomEventCandidate& candidate : eventCandidates) {
        // Matches both the good and the bad candidate, so a boosted building can win neither kind
        // of event.
        if (candidate.workplaceId == building.workplaceId) {
            candidate.onHold = onHold;
        }
    }
}

void RandomEventSystem::SetTriggerCounter(RandomEventCandidate& candidate, int counter) {
    candidate.triggerCounter = counter;
    RealtimeSaveManager::SaveRandomEventCandidate(candidate.UniqueID(), counter);
}

Task<> RandomEventSystem::RandomEventSystemTimer() {
    while (true) {
        co_await WaitUntil(AreEventsScheduled);
        // Copied after the wait, so each round uses one consistent pair of bounds, and changed
        // parameters take effect in the next round.
        const RandomEventSystemGlobalParameters bounds = *GlobalParameters::RandomEventSystem;
        co_await Seconds(Random::Shared().Float(static_cast<float>(bounds.frequencyMin),
                                                static_cast<float>(bounds.frequencyMax)));
        TriggerRandomEvent();
    }
}

void RandomEventSystem::TriggerRandomEvent() {
    // The timer keeps running in a finished county, but its rounds strike nobody.
    if (BuildingManager::IsCountyFinished()) {
        return;
    }
    RandomEventCandidate* winner =
        EventRules::DrawCandidate(eventCandidates, maxNumberOfTriggers, Random::Shared());
    if (!winner) {
        return;
    }
    // Raising the total adds one draw to each candidate passed over, while the winner drops back
    // to one. If the total goes from 7 to 8, a counter of 4 rises from four draws to five.
    SetTriggerCounter(*winner, ++maxNumberOfTriggers);

    // A building that enjoys a boost starts over for good luck, and gets no closer to bad luck.
    for (RandomEventCandidate& candidate : eventCandidates) {
        if (candidate.onHold) {
            // Good luck is set to the new total, which is one draw. Bad luck moves up by 1 along
            // with the total, so its distance stays the same: 7 less 4 becomes 8 less 5.
            SetTriggerCounter(candidate, candidate.isPositive ? maxNumberOfTriggers
                                                              : candidate.triggerCounter + 1);
        }
    }
    // Candidates are removed with their goon, which is why Strike can read the assigned goon
    // without a check.
    Strike(*Building::FindByBuildingID(winner->workplaceId), winner->isPositive);
}

void RandomEventSystem::Strike(Building& building, bool isPositive) {
    const PRDSettings& settings = PRDSettings::Get();
    const int index = EventRules::GetParticularEventIndex(
        isPositive ? settings.positiveEventsWeights : settings.negativeEventWeights,
        Random::Shared());
    // The index was drawn from the weights of the same sign, so table and weights must be switched
    // together.
    const EventKind& kind = (isPositive ? GOOD_NEWS : BAD_NEWS)[index];
    const int goonId = building.assignedGoon->data.id;
    AnalyticsManager::SendGoogleAnalytics("randomEventTriggered",
                                          {{"randomEventName", kind.name},
                                           {"workplaceId", building.workplaceId},
                                           {"goonId", goonId}});

    if (kind.timed) {
        // The timestamp is what a restart measures elapsed time from. Saving the record returns
        // the id under which the event is deleted when it ends.
        const RandomEventSaveData record{building.workplaceId, goonId,
                                         TimeManager::instance->CurrentTimestamp(), *kind.timed};
        currentEvents.push_back(
            MakeTimedEvent(record, RealtimeSaveManager::SaveRandomEvent(record)));
        // Entered once it is in the list, where the next tick will find it.
        currentEvents.back()->Enter();
    } else if (isPositive) {
        ReceiveFunds(building);
    } else {
        LoseFunds(building);
    }
}

void RandomEventSystem::UpdateRandomEventStateMachine() {
    if (BuildingManager::IsCountyFinished()) {
        return;
    }
    for (const auto& event : currentEvents) {
        event->Execute();
    }
    // Ended events are erased after the loop, because erasing inside it would upset the iteration.
    // One ended by a button between ticks stays until the next tick and ignores its Execute call.
    std::erase_if(currentEvents, std::mem_fn(&IRandomEventWithID::HasEnded));
}

REGISTER_COMPONENT(RandomEventSystem);

}  // namespace game
