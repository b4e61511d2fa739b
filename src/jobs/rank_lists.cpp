/*
 * Turns the backend's players and clubs, sorted best first, into ranks and top lists. Publish
 * makes one pass over the sorted contenders and counts each in a Scope for the world and, if it
 * has one, for its country. A changed rank is written to the contender's record at once, and the
 * lists follow when the pass is over.
 */
#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

#include "backend/backend.h"
#include "jobs/contenders.h"
#include "jobs/jobs.h"

namespace jobs {
namespace {

using nlohmann::json;

constexpr std::size_t LIST_LENGTH = 20;

// The world, or one country.
struct Scope {
    std::int64_t contenders = 0;
    json best = json::array();

    // Gives the rank of the next best.
    std::int64_t Add(const Contender& contender) {
        // The list stops at LIST_LENGTH but the count goes on, so the 21st contender is left out
        // of the list and still gets rank 21.
        if (best.size() < LIST_LENGTH) {
            best.push_back(contender.clubId != 0 ? json(contender.clubId) : json(contender.key));
        }
        return ++contenders;
    }
};

void Publish(backend::Backend& backend, const std::vector<Contender>& bestFirst,
             std::string_view recordsPath, std::string_view listsPath) {
    std::map<std::string, Scope> scopes = {{"global", {}}};
    for (const Contender& contender : bestFirst) {
        const auto rankIn = [&](const std::string& scope, const char* field, std::int64_t stored) {
            // Add must run even when nothing is written, because it does the counting; a rank
            // equal to the stored one costs no write.
            if (const std::int64_t rank = scopes[scope].Add(contender); rank != stored) {
                backend.Set(fmt::format("{}/{}/{}", recordsPath, contender.key, field), rank);
            }
        };
        rankIn("global", "globalRank", contender.globalRank);
        if (!contender.country.empty()) {
            rankIn(contender.country, "localRank", contender.localRank);
        }
    }
    for (const auto& [name, scope] : scopes) {
        backend.Set(fmt::format("{}/{}", listsPath, name), {{"list", scope.best}});
    }
}

}  // namespace

void LoadLeaderboards(backend::Backend& backend) {
    Publish(backend, SortUsersByMMR(backend), "UserProfiles", "RankLists/players");
    Publish(backend, SortClubsByClubRating(backend), "Clubs", "RankLists/clubs");
    backend.Set("RankLists/lastUpdateTimestamp", backend.Now());
}

}  // namespace jobs
