#pragma once

#include "game/cloud/records/notifications.h"
#include "game/cloud/records/user.h"
#include "game/prelude.h"

// The two entries of the inbox that lead to a decision.
namespace game {

// The club whose join requests that player may answer, as an officer or above; otherwise 0.
std::int64_t ReviewedClubId(const User& player);

namespace CreatePanel {

// The card of a player who asks to join, to accept or refuse.
Task<> ReviewRequest(ClubNotification request);

// A club that has invited the player, to accept.
Task<> ReviewInvite(std::int64_t clubId);

}  // namespace CreatePanel
}  // namespace game
