/*
 * Writes the player's balances, charges, timers and progress, one value per call, below
 * gameManager in the private node. Nearly all savers hand a root and a relative name to SaveValue
 * or SaveTimestamp, which put the player id between the two. The numbers are new totals that
 * replace what is stored, not differences. No task is returned, so callers cannot wait for a
 * write.
 */
#include "game/cloud/gateway/player_saves.h"

#include "game/cloud/gateway/primitives.h"
#include "game/cloud/records/load_records.h"

namespace game::RealtimeSaveManager {

void SaveCash(double cash) {
    // The slash in the name makes two levels: SaveCash(250) sets Users/<player
    // id>/gameManager/cash to 250.
    SaveValue(usersPath, cash, "gameManager/cash");
}

void SaveTorches(double torches) {
    SaveValue(usersPath, torches, "gameManager/torches");
}

void SaveDiamonds(double diamonds) {
    SaveValue(usersPath, diamonds, "gameManager/diamonds");
}

void SaveContributionPoints(int points) {
    SaveValue(usersPath, points, "gameManager/contributionPoints");
}

void SaveConsumable(ConsumableType type, int amount) {
    // The keys must stand in the order of ConsumableType. A type without a key throws here, before
    // anything is written.
    const std::string_view key = CONSUMABLE_KEYS.at(static_cast<std::size_t>(type));
    SaveValueWithoutPlayerId(PlayerPath() / "gameManager" / key, amount);
}

void SaveUncollectedTorches(double torches) {
    SaveValue(usersPath, torches, "gameManager/uncollectedTorches");
}

void SaveAvailableCharges(int charges) {
    SaveValue(usersPath, charges, "gameManager/availableCharges");
}

void SaveAvailableClubFightCharges(int charges) {
    SaveValue(usersPath, charges, "gameManager/availableClubFightCharges");
}

void SaveLoginDay(int day) {
    SaveValue(usersPath, day, "gameManager/loginDay");
}

void SaveTotalPlayTime(int seconds) {
    SaveValue(usersPath, seconds, "gameManager/totalPlayTime");
}

void SaveTorchesPerMinuteTimer(float seconds) {
    SaveValue(usersPath, seconds, "gameManager/torchesPerMinuteTimer");
}

void SaveChargesTimer(float seconds) {
    SaveValue(usersPath, seconds, "gameManager/chargesTimer");
}

void SaveClubFightChargesTimer(float seconds) {
    // The stored name has "Cooldown" in it, unlike the function's, and whatever reads the timer
    // must use the stored spelling.
    SaveValue(usersPath, seconds, "gameManager/clubFightChargesCooldownTimer");
}

void SaveLoginRewardsTimestamp() {
    SaveTimestamp(usersPath, "gameManager/loginRewardsTimestamp");
}

void SaveClubJoinTimestamp() {
    SaveTimestamp(usersPath, "gameManager/clubJoinTimestamp");
}

void SaveQuitTimestamp() {
    SaveTimestamp(usersPath, "gameManager/quitTimestamp");
}

void SaveQuitTimestamp(std::int64_t timestamp) {
    // Same node as the overload that stores the server's time, so the later of the two writes
    // wins.
    SaveValue(usersPath, timestamp, "gameManager/quitTimestamp");
}

void SaveLogicalMissionLevel(int level) {
    SaveValue(usersPath, level, "gameManager/logicalMissionLevel");
}

void SavePVELevel(int level) {
    SaveValue(usersPath, level, "gameManager/pveLevel");
}

void SavePVESublevel(int sublevel) {
    SaveValue(usersPath, sublevel, "gameManager/pveSublevel");
}

}  // namespace game::RealtimeSaveManager
