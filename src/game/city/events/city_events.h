#pragma once

#include <memory>
#include <string>

#include "game/city/events/timed_event.h"

// The six things that can happen to a staffed building.
namespace game {

void ReceiveFunds(Building& building);
void LoseFunds(Building& building);

// A boom, cheaper upgrades, a shut-down or an arrest. Null when its building or goon is gone.
std::unique_ptr<IRandomEventWithID> MakeTimedEvent(const RandomEventSaveData& record,
                                                   std::string id);

}  // namespace game
