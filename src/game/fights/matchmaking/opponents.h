#pragma once

#include <string_view>
#include <vector>

#include "game/cloud/records/user.h"

namespace services {
class Snapshot;
}

namespace game {

// The made-up players of data/fights/fake_users.json, whom beginners fight. They have no id.
std::vector<User> FakeUserAccounts();

// The profiles that can be fought, each once and without the player's own, nearest in rating first.
std::vector<User> NearestOpponents(const std::vector<services::Snapshot>& candidates,
                                   const User& player);

}  // namespace game
