#pragma once

#include "engine/tasks/task.h"
#include "game/cloud/records/notifications.h"
#include "game/cloud/records/user.h"

// The ways into a fight. Each takes what it costs and switches to the fight view.
namespace game::FightButtonScript {

// Against a player of the opponent list, for one charge.
void OnClick(const User& opponent);

// The next step of the ladder; with `narrative`, the tutorial's fight, which also moves the player
// to its step.
void PVEOnClick(bool narrative);

void StadiumFightOnClick();

// The club's screen has already spent its own charge.
void ClubFight(const User& opponent, int clubFightContributionAmount);

// Revenge, from the inbox, for one charge. When the attacker can't be found or has no defenders,
// nothing is spent and the inbox comes back.
engine::Task<> Retaliate(FightNotification fightNotification);

}  // namespace game::FightButtonScript
