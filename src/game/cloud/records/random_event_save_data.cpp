/*
 * Maps a running city event to its stored keys, the event kind as a number.
 */
#include "game/cloud/records/random_event_save_data.h"

namespace game {

void MapFields(FieldMapper& map, RandomEventSaveData& event) {
    map("ownerId", event.ownerId);
    map("goonId", event.goonId);
    map("timestamp", event.timestamp);
    map("randomEvent", event.randomEvent);
}

}  // namespace game
