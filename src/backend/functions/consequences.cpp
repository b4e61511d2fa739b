/*
 * Makes a write and, just before it, what that write sets off: gift mails, a club membership, or a
 * record about a founder or a town's holder. The path's root and depth, with the writer and the
 * value, pick at most one such branch. The branches look at the tree as it was before the write.
 */
#include "backend/functions/consequences.h"

#include "backend/durations.h"
#include "backend/rules/clubs.h"
#include "backend/rules/rules.h"
#include "backend/tree/database.h"

#include <nlohmann/json.hpp>

namespace backend {
namespace {

// A mail that already exists under this id is left as it is, even if the member's copy differs.
void DeliverGift(Database& database, const std::string& club, const std::string& id,
                 const Json& gift) {
    for (const std::string& member : database.Keys(Path("ClubMembers") / club)) {
        const Path mail = Path("Users") / member / "mail" / id;
        if (!database.Exists(mail)) {
            database.Set(mail, gift);
        }
    }
}

// An accepted player's game reacts to the club id in their profile, and at once reads what only
// members may. So they become one with that very write, not with the entry that follows it.
void Admit(Database& database, const std::string& club, const std::string& player) {
    // Only an outsider is admitted, so a higher role is never lowered to Member. An empty club
    // admits to nothing.
    if (!club.empty() && RoleIn(database, club, player) == ClubRole::Outsider) {
        database.Set(Path("ClubMembers") / club / player, static_cast<int>(ClubRole::Member));
    }
}

}  // namespace

void SetWithConsequences(Database& database, const std::string& writer, const Path& path,
                         const Json& stored) {
    const auto isIn = [&](std::string_view root, std::size_t depth) {
        return path.Depth() == depth && path[0] == root;
    };
    const bool byPlayer = !writer.empty();

    if (isIn("ClubShopPurchases", 3) && stored.is_object() && !database.Exists(path)) {
        DeliverGift(database, path[1], path[2], stored);
    } else if (byPlayer && isIn("UserProfiles", 3) && path[2] == "clubId" && path[1] != writer) {
        Admit(database, ClubKey(stored), path[1]);
    } else if (byPlayer && isIn("Clubs", 2) && !database.Exists(Path("ClubMembers") / path[1])) {
        // While the club has no members, its writer is noted as founder with a time one day ahead;
        // the entry of a leader sets that note to null.
        database.SetRecord(FounderKey(path[1]), writer, database.Now() + DAY_MS);
    } else if (isIn("ClubMembers", 3) && RoleFrom(stored) == ClubRole::Leader) {
        database.SetRecord(FounderKey(path[1]), nullptr);
    } else if (isIn("TownHolders", 2)) {
        database.SetRecord(TownHolderKey(path[1]), TownHolderRecord(stored, byPlayer));
    }
    // Must come last: done first, it would make a new purchase look like an old one, and no gift
    // would go out.
    database.Set(path, stored);
}

}  // namespace backend
