/*
 * Holds a goon's progress in XP, level, stars and essence, and works out the stats, power and cash
 * bonus that follow from it. XP is what gets saved, and a load derives the level from it. The
 * setters change the field and then save it if the goon is owned, so an opponent's goon can use
 * them without touching the player's save. InitFromFirebase writes the fields directly, as its
 * values come from the save.
 */
#include "game/goons/model/goon_script.h"

#include <algorithm>

#include "game/cloud/gateway/collection_saves.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/goons/mechanic/mechanic.h"
#include "game/goons/model/item_script.h"

namespace game {
namespace {

constexpr float MAX_CASH_MODIFIER = 1000;

}  // namespace

void GoonScript::InitFromData() {
    level = 1;
    // This call writes the first save, so a prize must be registered by now.
    SetXP(0);
}

void GoonScript::InitFromFirebase(const GoonStatsToLoad& statsToLoad) {
    givenName = statsToLoad.name;
    xp = statsToLoad.xp;
    level = GetLevelForXp(xp);
    starLevel = statsToLoad.starLevel;
    essenceLevel = std::clamp(statsToLoad.essenceLevel, 0, MAX_ESSENCE_LEVEL);
    opened = statsToLoad.opened;

    // One card stands for the goon itself, so 4 saved cards become 3 duplicates.
    if (statsToLoad.numberOfCards > 1) {
        Mechanic::ConvertGoonDuplicates(data.baseRarity, statsToLoad.numberOfCards - 1, data.id);
    }
}

std::string GoonScript::Name() const {
    return givenName.empty() ? data.name : givenName;
}

void GoonScript::SetName(std::string name) {
    givenName = std::move(name);
    if (IsOwned()) {
        // Saves Name() and not givenName, so clearing the name stores the catalogue's.
        RealtimeSaveManager::SaveGoonName(Name(), data.id);
    }
}

void GoonScript::SetXP(int value) {
    if (IsMaxedOut()) {
        return;
    }
    xp = value;
    // Levels go up one at a time: a gain from level 4 to 7 raises the event three times, with
    // level at 5, 6 and 7. Less XP doesn't lower the level. For an opponent, or during a load, the
    // levels pass without events.
    for (const int reached = GetLevelForXp(xp); level < reached;) {
        ++level;
        if (IsOwned() && LoadManager::IsGameLoaded()) {
            SortInstantiatedGoonScripts();
            AnalyticsManager::SendGoogleAnalytics("goonUpgrade",
                                                  {{"gooId", data.id}, {"goonLevel", level}});
            OnLevelledUp.Raise(1);
        }
    }
    if (IsOwned()) {
        RealtimeSaveManager::SaveGoonXp(xp, data.id);
    }
}

bool GoonScript::IsMaxedOut() const {
    return IsAtLevelCap(data.baseRarity, level, starLevel, essenceLevel);
}

// Leaves XP as it is and saves nothing. A value below 1 becomes 1.
void GoonScript::SetLevelAndStats(int newLevel) {
    level = std::max(newLevel, 1);
}

void GoonScript::SetStarLevel(int value) {
    starLevel = value;
    if (IsOwned()) {
        RealtimeSaveManager::SaveGoonStarLevelControl(starLevel, data.id);
    }
}

void GoonScript::SetEssenceLevel(int value) {
    // An opponent's comes from another player's save, and it indexes the ranks.
    essenceLevel = std::clamp(value, 0, MAX_ESSENCE_LEVEL);
    if (IsOwned()) {
        RealtimeSaveManager::SaveGoonEssenceLevel(essenceLevel, data.id);
    }
}

void GoonScript::SaveOpened() const {
    RealtimeSaveManager::SaveGoonOpened(true, data.id);
}

UpgradeStep GoonScript::NextStep() const {
    return NextUpgradeStep(data.baseRarity, level, starLevel, essenceLevel < MAX_ESSENCE_LEVEL);
}

void GoonScript::IncreaseStarLevel() {
    SetStarLevel(starLevel + 1);
    AnalyticsManager::SendGoogleAnalytics(
        "goonStarUp", {{"goonId", data.id}, {"goonLevel", level}, {"starLevel", starLevel}});
}

void GoonScript::IncreaseEssenceLevel() {
    if (essenceLevel == MAX_ESSENCE_LEVEL) {
        return;
    }
    // The stars start again from 0 at the new essence level, while level and XP stay.
    SetStarLevel(0);
    SetEssenceLevel(essenceLevel + 1);
    AnalyticsManager::SendGoogleAnalytics(
        "goonEssence", {{"goonId", data.id}, {"goonLevel", level}, {"starLevel", starLevel}});
}

CombatStats GoonScript::Stats() const {
    return data.GetCombatStatsForLevel(level, essenceLevel);
}

CombatStats GoonScript::NextLevelStats() const {
    return data.GetCombatStatsForLevel(level + 1, essenceLevel);
}

CombatStats GoonScript::TotalItemStats() const {
    CombatStats total;
    for (const Handle<ItemScript>& item : EquippedItems()) {
        total = total + item->Stats();
    }
    return total;
}

int GoonScript::Power() const {
    float power = data.PowerOf(Stats());
    for (const Handle<ItemScript>& item : EquippedItems()) {
        power += item->Power();
    }
    return ToInt(power);
}

// Levels count as hundredths, and one essence level counts as much as MaxLevel() levels. With a
// multiplier of 2, level 30, essence 1, a MaxLevel() of 100 and one item at level 10, the result
// is 2 + 0.10 + 1.30 = 3.4.
float GoonScript::GetCashModifier(BusinessType businessType) const {
    float modifier = data.GetBusinessMultiplier(businessType);
    for (const Handle<ItemScript>& item : slots) {
        modifier += item ? item->Level() / 100.f : 0;
    }
    modifier += (level + essenceLevel * data.MaxLevel()) / 100.f;
    return std::min(modifier, MAX_CASH_MODIFIER);
}

// The same sum in whole percent without the business's multiplier: 140 for the goon in that
// example, or 10 with includeGoon off.
float GoonScript::GetCashModifierWithoutBusinessString(bool includeItems, bool includeGoon) const {
    int percent = includeGoon ? level + essenceLevel * data.MaxLevel() : 0;
    for (const Handle<ItemScript>& item : slots) {
        percent += includeItems && item ? item->Level() : 0;
    }
    return std::min<float>(percent, MAX_CASH_MODIFIER);
}

}  // namespace game
