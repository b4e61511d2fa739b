/*
 * Looks up a club by id and shows its emblem and name once the answer is in. Show clears the badge
 * and starts Read, which draws again only when a club was found.
 */
#include "game/clubs/emblem/club_badge.h"

#include "game/cloud/gateway/reads.h"
#include "game/clubs/emblem/set_index_as_uv.h"
#include "game/core/telemetry/exception_manager.h"

namespace game {

ClubBadge::ClubBadge(Object badge, Text name, Object noClub, std::string fault)
    : badge(std::move(badge)),
      name(std::move(name)),
      noClub(std::move(noClub)),
      fault(std::move(fault)) {}

void ClubBadge::Show(std::int64_t clubId) {
    // The earlier read must stop first, or its late answer could put the old club over the new
    // one.
    read.Cancel();
    club = {};
    Draw(false);
    if (clubId != 0) {
        read = Read(clubId);
    }
}

Task<> ClubBadge::Read(std::int64_t clubId) {
    const auto found = RealtimeSaveManager::ReadClub(clubId);
    co_await found.Settled();
    if (found.Failed()) {
        co_return;
    }
    if (!found.Result()) {
        if (!fault.empty()) {
            ExceptionManager::SendPurpleError(fault, fmt::format("clubId: {}", clubId));
        }
        co_return;
    }
    club = *found.Result();
    // A record whose own id is 0 counts as no club, so the badge stays hidden.
    Draw(club.clubId != 0);
}

void ClubBadge::Draw(bool inAClub) const {
    badge.SetActive(inAClub);
    if (noClub) {
        noClub.SetActive(!inAClub);
    }
    name.SetPlain(inAClub ? club.clubName : "");
    if (inAClub) {
        badge.GetComponentInChildren<SetIndexAsUV>()->ShowClub(club);
    }
}

}  // namespace game
