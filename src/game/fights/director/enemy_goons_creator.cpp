/*
 * Builds the opposing team from the ids in an opponent's defense team and then gives it levels.
 * The computer's goons take theirs from the ladder at once, while another player's are read from
 * their saved game with a time limit. Everything created is recorded in `children`, which holds it
 * until KillChildren releases it.
 */
#include "game/fights/director/enemy_goons_creator.h"

#include "game/cloud/gateway/paths.h"
#include "game/cloud/gateway/reads.h"
#include "game/fights/director/fight_type.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"

namespace game {
namespace {

using Read = Task<services::Snapshot>;

constexpr int LEVELS_PER_ESSENCE = 100;
constexpr float READ_TIMEOUT_SECONDS = 10;

void ApplyLadderLevels(GoonScript& goon, std::size_t slot, int pveLevel, bool stadium) {
    const auto npcs = PveLadder::NPCs(pveLevel, PVEFightManager::instance->PveSublevel());
    if (slot >= npcs.size()) {
        return;  // The stadium makes up its numbers with beginners.
    }
    const NPCGoon& npc = npcs[slot];
    for (const Handle<ItemScript>& item : goon.EquippedItems()) {
        item->SetLevelAndStats(npc.Worn(item->data.type).level);
    }

    // Past its last level the ladder repeats that level's teams, at the player's own level.
    const bool pastTheEnd = !stadium && pveLevel >= PveLadder::LEVELS;
    const int level = pastTheEnd ? pveLevel : npc.goonLevel;
    if (stadium || pastTheEnd) {
        // Whole-number division, so level 250 gives essence level 2.
        goon.SetEssenceLevel(level / LEVELS_PER_ESSENCE);
    }
    goon.SetLevelAndStats(level);
}

// A read that failed or hasn't arrived in time gives `missing`, so callers need no error path of
// their own.
int IntOr(const Read& read, int missing) {
    return read.Succeeded() ? RealtimeSaveManager::IntOr(read.Result(), missing) : missing;
}

// Other players may read only these values of a saved game, so each is a read of its own.
Task<> LoadOpponentsGoon(DatabasePath savedGame, Handle<GoonScript> goon) {
    const DatabasePath saved = savedGame / "goons" / goon->data.id;
    const Read name = (saved / "goonName").Read();
    const Read essence = (saved / "essenceLevel").Read();
    const Read stars = (saved / "starLevelControl").Read();
    const Read xp = (saved / "currXP").Read();
    // Gathers the reads so that a single time limit covers all of them.
    std::vector<AnyTask> all{name, essence, stars, xp};

    // Keeps each item beside its own read, since the results are applied only after the wait.
    std::vector<std::pair<Handle<ItemScript>, Read>> itemLevels;
    for (const Handle<ItemScript>& item : goon->EquippedItems()) {
        itemLevels.emplace_back(item, (savedGame / "items" / item->data.id / "level").Read());
        all.push_back(itemLevels.back().second);
    }
    // Whether the time ran out is not checked: whatever has arrived is used, and the rest falls
    // back to defaults.
    co_await FinishesWithin(WhenAll(all), READ_TIMEOUT_SECONDS);
    // The goon may have been released during the wait, for example by KillChildren when the scene
    // is refreshed.
    if (!goon) {
        co_return;
    }

    goon->SetName(name.Succeeded() ? name.Result().Text() : "");
    goon->SetStarLevel(IntOr(stars, 0));
    goon->SetEssenceLevel(IntOr(essence, 0));
    goon->SetXP(IntOr(xp, 0));
    for (const auto& [item, level] : itemLevels) {
        // An item is at least level 1, even if the saved value is missing, 0 or negative.
        item->SetLevelAndStats(std::max(IntOr(level, 1), 1));
    }
}

}  // namespace

// `opponent` is taken by value because the coroutine outlives the call, and `defenders` refers
// into it.
Task<LineUp> EnemyGoonsCreator::CreateGoons(User opponent, int pveLevel) {
    LineUp goons;
    std::vector<AnyTask> loads;
    const auto& defenders = opponent.defenseTeam.defenseTeam;
    for (std::size_t slot = 0; slot < std::min(defenders.size(), goons.size()); ++slot) {
        const Handle<GoonScript> goon = CreateGoon(defenders[slot]);
        if (!goon) {
            continue;
        }
        // The count is also the next free index, so defenders in slots 0 and 2 end up in 0 and 1.
        // The ladder is still asked for the original slot.
        goons[CountGoons(goons)] = goon;
        if (IsComputer(opponent)) {
            ApplyLadderLevels(*goon, slot, pveLevel, opponent.country == STADIUM_MARKER);
        } else if (IsValidKey(opponent.firebaseId)) {
            // Without a usable id there is nothing to read, and the goon stays as it was created.
            const DatabasePath savedGame = RealtimeSaveManager::usersPath / opponent.firebaseId;
            loads.push_back(LoadOpponentsGoon(savedGame, goon));
        }
    }
    // The goons load side by side, so the time limits don't add up.
    co_await WhenAll(loads);
    co_return goons;
}

// An id that the catalogue doesn't know is an empty slot.
Handle<GoonScript> EnemyGoonsCreator::CreateGoon(const DefenderGoonFirebasePart& defender) {
    const GoonData* goonData = GoonData::FindById(defender.goonId);
    if (!goonData) {
        return {};
    }
    const Handle<GoonScript> goon = goonData->InstantiateSingleGoon();
    children.emplace_back(goon.Get());
    for (const int itemId :
         {defender.headItemId, defender.chestItemId, defender.legItemId, defender.weaponItemId}) {
        // An unknown item id leaves that place unequipped.
        if (const ItemData* itemData = ItemData::FindById(itemId)) {
            const Handle<ItemScript> item = itemData->InstantiateSingleItem();
            children.emplace_back(item.Get());
            goon->EquipItem(item);
        }
    }
    return goon;
}

void EnemyGoonsCreator::KillChildren() {
    // The list is emptied before anything is released, so a second call finds nothing to release
    // twice.
    for (const Handle<GoonItem>& child : std::exchange(children, {})) {
        child->Release();
    }
}

REGISTER_COMPONENT(EnemyGoonsCreator);

}  // namespace game
