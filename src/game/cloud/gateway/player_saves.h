#pragma once

#include <cstdint>

#include "game/core/wallet/consumable_type.h"

// The wallet, the clock and the PvE ladder, under Users/<player id>/gameManager.
namespace game::RealtimeSaveManager {

void SaveCash(double cash);
void SaveTorches(double torches);
void SaveDiamonds(double diamonds);
void SaveContributionPoints(int points);
void SaveConsumable(ConsumableType type, int amount);

void SaveUncollectedTorches(double torches);
void SaveAvailableCharges(int charges);
void SaveAvailableClubFightCharges(int charges);
void SaveLoginDay(int day);
void SaveTotalPlayTime(int seconds);

void SaveTorchesPerMinuteTimer(float seconds);
void SaveChargesTimer(float seconds);
void SaveClubFightChargesTimer(float seconds);

// These store the server's time.
void SaveLoginRewardsTimestamp();
void SaveClubJoinTimestamp();
void SaveQuitTimestamp();
// A quit time given by the game's clock, in milliseconds.
void SaveQuitTimestamp(std::int64_t timestamp);

void SaveLogicalMissionLevel(int level);
void SavePVELevel(int level);
void SavePVESublevel(int sublevel);

}  // namespace game::RealtimeSaveManager
