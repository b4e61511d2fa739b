/*
 * Maps the wallet, timers and PVE progress of the start-up load to their stored keys. On a read,
 * an absent key leaves the struct's initial value in place.
 */
#include "game/cloud/records/load_records.h"

namespace game {

void MapFields(FieldMapper& map, MoneyManagerLoad& wallet) {
    map("cash", wallet.cash);
    map("torches", wallet.torches);
    map("diamonds", wallet.diamonds);
    map("contributionPoints", wallet.contributionPoints);
    // The counters lie beside "cash" under their own keys, not in a list. Position pairs the two
    // arrays: consumables[3] belongs to "consumableCash2Hours".
    for (std::size_t type = 0; type < CONSUMABLE_KEYS.size(); ++type) {
        map(CONSUMABLE_KEYS[type], wallet.consumables[type]);
    }
}

void MapFields(FieldMapper& map, TimeManagerLoad& clock) {
    map("uncollectedTorches", clock.uncollectedTorches);
    map("availableCharges", clock.availableCharges);
    map("availableClubFightCharges", clock.availableClubFightCharges);
    map("loginDay", clock.loginDay);
    map("loginRewardsTimestamp", clock.loginRewardsTimestamp);
    map("startTimestamp", clock.startTimestamp);
    map("quitTimestamp", clock.quitTimestamp);
    map("clubJoinTimestamp", clock.clubJoinTimestamp);
    // This key and the next lack the "Cooldown" of their fields, while the club fight key has it.
    map("torchesPerMinuteTimer", clock.torchesPerMinuteCooldownTimer);
    map("chargesTimer", clock.chargesCooldownTimer);
    map("clubFightChargesCooldownTimer", clock.clubFightChargesCooldownTimer);
    map("totalPlayTime", clock.totalPlayTime);
}

void MapFields(FieldMapper& map, PVEFightManagerLoad& pve) {
    map("pveLevel", pve.pveLevel);
    map("pveSublevel", pve.pveSublevel);
}

}  // namespace game
