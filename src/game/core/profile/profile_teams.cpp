// What the public profile says about the player's fight teams.

#include "game/cloud/gateway/profile_saves.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"
#include "game/goons/teams/team_manager.h"

namespace game {
namespace {

// Pairs a goon id with the ids of its equipped items. An empty equipment place gives 0, and so do
// all four when the goon is not found, though the goon id itself is kept.
DefenderGoonFirebasePart DefenderOf(int goonId) {
    const Handle<GoonScript> goon = GoonScript::FindById(goonId);
    const auto itemId = [&](ItemType type) {
        const Handle<ItemScript> item = goon ? goon->GetEquippedItem(type) : nullptr;
        return item ? item->data.id : 0;
    };
    return {goonId, itemId(ItemType::Weapon), itemId(ItemType::Head), itemId(ItemType::Chest),
            itemId(ItemType::Legs)};
}

}  // namespace

bool PlayerProfileManager::HasAttackTeam() const {
    // Only the first place is looked at, so it decides whether the team counts as set.
    return TeamManager::instance->teams[1]->Members().front() != 0;
}

void PlayerProfileManager::SetDefenseTeam(std::string teamName, std::span<const int> members) {
    std::vector<DefenderGoonFirebasePart> defenders(DefenseTeam::SLOTS);
    // Members {7, 9, 0, 4} fill two entries, and the 4 is never read. More members than SLOTS
    // before a 0 make at() throw.
    for (std::size_t slot = 0; slot < members.size() && members[slot] != 0; ++slot) {
        defenders.at(slot) = DefenderOf(members[slot]);
    }
    user.defenseTeam = {std::move(teamName), std::move(defenders)};
}

void PlayerProfileManager::UpdateDefenseTeam() {
    // The name is passed by value, so it survives the replacement of the team it is read from.
    SetDefenseTeam(user.defenseTeam.teamName, TeamManager::instance->DefenseTeam()->Members());
    RealtimeSaveManager::SavePlayerDefenseTeam(user.defenseTeam);
}

void PlayerProfileManager::CalculateAndSetPlayerGoonPower() {
    SetPlayerGoonPower(TeamManager::instance->DefenseTeam()->TeamPower());
}

}  // namespace game
