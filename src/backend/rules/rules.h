#pragma once

#include "backend/tree/path.h"
#include "backend/tree/query.h"

namespace backend {

class Database;

// What a player may do; `uid` is empty before sign-in. The table is in rules.cpp.
bool MayRead(Database& database, const std::string& uid, const Path& path,
             const std::optional<Query>& query);
// `stream` is the writing client's, from its batch.
bool MayWrite(Database& database, const std::string& uid, const Path& path, const Json& stored,
              std::string_view stream);

// The private record of the device that holds a player's town, which TownHolders shows: every
// batch of theirs reads this, and a turn reads those of all its batches in one go.
std::string TownHolderKey(const std::string& uid);
// Whether another device than the one of `stream` holds the player's town, or none may write it.
// A player's writes from such a device are refused, wherever they are aimed, unless their batch
// takes the town (the jobs, the operator and other players are not bound by it).
bool IsLeftBehind(Database& database, const std::string& uid, std::string_view stream);
// What the record holds once `stored` is written to TownHolders. When the player lets the town
// go, it keeps a mark that no stream matches, so that it stays closed until a load takes it
// again; the operator's removal opens it.
Json TownHolderRecord(const Json& stored, bool byPlayer);

// Whether joining a club could open `path` to a player.
bool IsForClubMembers(const Path& path);
// Whether a change at the node of `code` could alter who may read something.
bool AffectsReadRights(std::string_view code);

// Carries a ban over into a value that replaces or deletes a whole profile.
void KeepBan(Database& database, const Path& path, Json& stored);

}  // namespace backend
