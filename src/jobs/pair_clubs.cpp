/*
 * Replaces the club fights by new ones between neighbours in the rating order. Clubs with too few
 * members are dropped before pairing, so the remaining ones close up and are matched with the next
 * club that can fight. Each fight is stored once, and both clubs' keys lead to its id.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "backend/backend.h"
#include "jobs/contenders.h"
#include "jobs/jobs.h"

namespace jobs {
namespace {

using nlohmann::json;

constexpr std::size_t MIN_MEMBERS = 10;
constexpr int MAX_POSSESSION = 100;
constexpr int STANDS_PER_CLUB = 4;
constexpr int NEUTRAL_STANDS = 3;

// Stored in the fights as a number, 0 to 2 in this order, so reordering changes what the stored
// data means.
enum class NodeOwner { Neutral, Club1, Club2 };

// Gives 11 stands: four held by the first club, three neutral, four held by the second.
json StartingStands() {
    json stands = json::array();
    const auto add = [&stands](int count, NodeOwner owner) {
        stands.insert(stands.end(), count,
                      {{"club1Possession", owner == NodeOwner::Club1 ? MAX_POSSESSION : 0},
                       {"neutralPossession", owner == NodeOwner::Neutral ? MAX_POSSESSION : 0},
                       {"nodeOwner", owner}});
    };
    add(STANDS_PER_CLUB, NodeOwner::Club1);
    add(NEUTRAL_STANDS, NodeOwner::Neutral);
    add(STANDS_PER_CLUB, NodeOwner::Club2);
    return stands;
}

// The members are counted, since the count in a club's record is whatever its leader wrote.
std::vector<Contender> OnlyClubsWith10MembersOrMore(backend::Backend& backend) {
    std::vector<Contender> clubs = SortClubsByClubRating(backend);
    // Keeps the order by rating, which the pairing relies on.
    std::erase_if(clubs, [&backend](const Contender& club) {
        return backend.Get("ClubMembers/" + club.key).size() < MIN_MEMBERS;
    });
    return clubs;
}

}  // namespace

void PairClubs(backend::Backend& backend) {
    const std::vector<Contender> clubs = OnlyClubsWith10MembersOrMore(backend);
    // Rounds down to a multiple of 1000: 1234567 becomes 1234000.
    const std::int64_t startTimestamp = backend.Now() / 1000 * 1000;
    const json stands = StartingStands();

    // Both trees are emptied first, so that a club left without an opponent does not keep pointing
    // to its earlier fight.
    backend.Set("ClubFights", nullptr);
    backend.Set("ClubFightIds", nullptr);
    // With five clubs, 0 meets 1, 2 meets 3, and the lowest rated one sits out. Adding to i,
    // rather than subtracting from the size, also keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 1 < clubs.size(); i += 2) {
        // Never the id of an earlier fight, which a game may still be writing to.
        const std::string fightId = fmt::format("-{:x}-{}", backend.Now(), i / 2);
        backend.Set("ClubFights/" + fightId, {{"club1Id", clubs[i].clubId},
                                              {"club2Id", clubs[i + 1].clubId},
                                              {"nodes", stands},
                                              {"startTimestamp", startTimestamp}});
        backend.Set("ClubFightIds/" + clubs[i].key, fightId);
        backend.Set("ClubFightIds/" + clubs[i + 1].key, fightId);
    }
}

}  // namespace jobs
