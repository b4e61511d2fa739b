#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/task.h"
#include "game/cloud/gateway/paths.h"
#include "services/database/value.h"

// The few writes that every save is made of. Each goes out at once and in order. Its task completes
// when the write is safely stored; a failure is logged whether or not anyone awaits it. An empty
// text removes the key.
namespace game::RealtimeSaveManager {

// At <path>/<PLAYER_ID>/<valueName>. `valueName` may span several levels, or be empty.
engine::Task<> SaveValue(const DatabasePath& path, const services::Value& value,
                         std::string_view valueName);
engine::Task<> SaveRawJsonValue(const DatabasePath& path, std::string json,
                                std::string_view valueName);
engine::Task<> SaveTimestamp(const DatabasePath& path, std::string_view valueName);

// At <path>/<key>/<valueName>, where the key is another player's id or a reserved name.
engine::Task<> SaveOtherPlayerValue(const DatabasePath& path, const services::Value& value,
                                    std::string_view valueName, std::string_view key);

// At exactly `path`.
engine::Task<> SaveValueWithoutPlayerId(const DatabasePath& path, const services::Value& value);
engine::Task<> SaveRawJsonWithoutPlayerId(const DatabasePath& path, std::string json);
engine::Task<> SaveTimestampWithoutPlayerId(const DatabasePath& path);
engine::Task<> DeleteValue(const DatabasePath& path);

// Appends to the list at `path` and yields the new entry's key.
engine::Task<std::string> SaveValueWithFirebaseKey(const DatabasePath& path, std::string json);
// A key that sorts after every one made before it.
std::string NewKey();

// Counters that several players raise. The addition is atomic, and a missing counter is 0.
engine::Task<> UpdateIntegerValue(const DatabasePath& location, int amountToAdd);
engine::Task<> UpdateClubRating(const DatabasePath& location, float ratingGained);

// Fails with the first of the writes that does.
engine::Task<> AllSucceed(std::vector<engine::Task<>> writes);

}  // namespace game::RealtimeSaveManager
