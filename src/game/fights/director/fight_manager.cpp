/*
 * Directs a fight from picking teams to the end screen, keeping the rules in `battle` apart from
 * the picture in `field`. The phase goes from Preparing through Running and Settling to Ended, and
 * guards what may happen when. Fight runs as a coroutine that plays round after round, then
 * decides and books the result. SettleNow reaches the same end within one call, and RefreshScene
 * returns everything to the start.
 */
#include "game/fights/director/fight_manager.h"

#include "engine/base/scope_exit.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/fights/director/enemy_goons_creator.h"
#include "game/fights/field/battlefield.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/fights/screen/fight_ui_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/shop/monetization/monetization_manager.h"

namespace game {
namespace {

constexpr int LAST_BEGINNER_PVE_LEVEL = 1;

// The stadium's team is a boss, who is also drawn that much larger, and his helpers.
constexpr float STADIUM_BOSS_MULTIPLIER = 1.2f;
constexpr float STADIUM_HELPER_MULTIPLIER = 0.8f;

constexpr float MIN_SKIP_SECONDS = 1;
constexpr float END_PAUSE_SECONDS = 2;  // At normal speed.

// The story opens with a fight that picks its own goon and starts by itself.
bool IsOpeningFight() {
    const auto& profile = *PlayerProfileManager::instance;
    return profile.PlayerMissionLevel() == 1 && profile.PlayerMissionSublevel() == 0;
}

bool IsStadiumFight() {
    return FightUIManager::instance->Opponent().country == STADIUM_MARKER;
}

}  // namespace

FightManager::FightManager(Object object)
    : Component(std::move(object)), field(FindComponent<Battlefield>("field")) {}

void FightManager::SetAttackGoonScripts(const LineUp& goons) {
    // Once the fight has begun, a new line-up would replace the battle under the running
    // coroutine.
    if (phase != Phase::Preparing) {
        return;
    }
    attackGoonScripts = goons;
    const GoonScript::List owned = GoonScript::InstantiatedGoonScripts();
    const bool opening = IsOpeningFight() && !owned.empty();
    if (opening) {
        // Taking the goon out of its old slot first keeps it from standing in two: A, B, goon
        // becomes goon, B, empty.
        std::replace(attackGoonScripts.begin(), attackGoonScripts.end(), owned.front(), {});
        attackGoonScripts.front() = owned.front();
    }
    field->PlaceTeam(true, attackGoonScripts);
    SetUpBattle();

    if (opening) {
        StartFight();
    } else {
        field->SetEmptySlotIndicator(SlotOf(attackGoonScripts, {}));
    }
}

// May come after StartFight, since Fight waits for it. An empty line-up also ends that wait.
void FightManager::SetDefendGoonScripts(const LineUp& goons) {
    defendGoonScripts = goons;
    defendersInitialized = true;
    field->PlaceTeam(false, goons, IsStadiumFight() ? STADIUM_BOSS_MULTIPLIER : 1);
    SetUpBattle();
}

// Rebuilds the battle from both line-ups whenever either changes, with a fresh seed each time.
// Attackers are added first, which is the order in which Battle lets them act.
void FightManager::SetUpBattle() {
    std::vector<FighterScript> fighters;
    for (const bool attackers : {true, false}) {
        for (int slot = 0; slot < TEAM_SIZE; ++slot) {
            if (Goons(attackers)[slot]) {
                // Empty slots are skipped, but a fighter keeps its slot number, which determines
                // its starting cell.
                fighters.push_back(MakeFighter(attackers, slot));
            }
        }
    }
    battle.emplace(std::move(fighters), Random::Shared().Bits());
    FightUIManager::instance->UpdateFightUI();
}

FighterScript FightManager::MakeFighter(bool isAnAttacker, int slot) const {
    float multiplier = 1;
    if (!isAnAttacker && IsStadiumFight()) {
        multiplier = slot == 0 ? STADIUM_BOSS_MULTIPLIER : STADIUM_HELPER_MULTIPLIER;
    }
    const GoonScript& goon = *Goons(isAnAttacker)[slot];
    FightValues values = FightValues::Of(goon.TotalStats(), goon.data.type, multiplier);
    if (!isAnAttacker && PVEFightManager::instance->PveLevel() <= LAST_BEGINNER_PVE_LEVEL) {
        values = values.AgainstBeginners();
    }
    // Health and position follow from the defaults in FighterScript, which are computed from the
    // fields given here.
    return {.isAnAttacker = isAnAttacker, .teamIndex = slot, .values = values};
}

void FightManager::StartFight() {
    if (phase == Phase::Preparing) {
        phase = Phase::Running;
        Run(Fight());
    }
}

Task<> FightManager::Fight() {
    FightUIManager::instance->HideTeamPicking();
    co_await WaitUntil([this] { return defendersInitialized; });
    if (battle->Result()) {
        co_return;  // One side never turned up, so there is nothing to win.
    }

    FightUIManager::instance->FightStarted();
    field->FightStarted();
    // Animation speed is the inverse: a FightSpeed of 0.5 plays the clips twice as fast.
    field->SetAnimationSpeed(1 / FightSpeed());
    while (!battle->Result()) {
        co_await PlayRound();
    }
    co_await Conclude(*battle->Result());
}

Task<> FightManager::PlayRound() {
    // The bonus is fixed here for the whole round, because the blows are worked out now.
    battle->BeginRound(attackerDamageBonus);
    roundUnderway = true;
    if (autoResolving) {
        // Yields in the middle of the round, so that a skipped fight doesn't run through in one
        // frame and SettleNow finds a round to close.
        co_await NextFrame();
        battle->EndRound();
        roundUnderway = false;
        co_return;
    }

    // Copied before EndRound drops the beaten, so that ShowWounds still gets them.
    const Battle::Fighters fighters = battle->AllFighters();
    field->ShowActions(fighters, roundDuration);
    const Task<> blows = Run(LandBlows());
    const double end = Time::Now() + roundDuration;
    co_await WaitUntil([this, end] { return autoResolving || Time::Now() >= end; });

    // A change of speed can leave blows in the air.
    blows.Cancel();
    // With LandBlows cancelled, only this loop takes blows from the queue. They must land before
    // the round can end.
    while (!battle->PendingBlows().empty()) {
        LandNextBlow();
    }
    battle->EndRound();
    roundUnderway = false;
    // Checked again, as the player may have skipped during the wait.
    if (!autoResolving) {
        field->ShowWounds(fighters);
        FightUIManager::instance->UpdateHealthUIs();
    }
}

Task<> FightManager::LandBlows() {
    const double swungAt = Time::RealNow();
    const double secondsPerMillisecond = FightSpeed() / 1000.0;
    while (!battle->PendingBlows().empty()) {
        const int delay = battle->PendingBlows().front().from->values.attackTakeDamageDelay;
        // Counted from the swing and not from the previous blow, so delays don't add up: 960 at a
        // FightSpeed of 0.5 lands after 0.48 s.
        const double landsAt = swungAt + delay * secondsPerMillisecond;
        co_await WaitUntil([landsAt] { return Time::RealNow() >= landsAt; });
        LandNextBlow();
    }
}

void FightManager::LandNextBlow() {
    const Blow blow = battle->LandNextBlow();
    if (!autoResolving) {
        field->ShowBlow(blow);
    }
}

Task<> FightManager::Conclude(FightResult result) {
    // Comes before the pause, so that SettleNow finds the phase at Settling and can book at once.
    Decide(result);
    if (autoResolving) {
        // Keeps a skipped fight going for at least a second after the skip, however quickly it was
        // resolved.
        co_await WaitUntil([this] { return Time::Now() >= skippedAt + MIN_SKIP_SECONDS; });
    } else {
        field->ShowVictory(battle->AllFighters());
        co_await Seconds(END_PAUSE_SECONDS * FightSpeed());
    }
    Book();
}

// A draw leaves the count of losses as it was.
void FightManager::Decide(FightResult result) {
    phase = Phase::Settling;
    if (result == FightResult::Victory) {
        MonetizationManager::instance->ResetConsecutiveLosses();
    } else if (result == FightResult::Defeat) {
        MonetizationManager::instance->IncreaseConsecutiveLosses();
    }
}

void FightManager::Book() {
    // Lets a fight be booked only once, whether Conclude or SettleNow gets here first.
    if (phase != Phase::Settling) {
        return;
    }
    phase = Phase::Ended;
    // The field goes under the end screen however the news of the fight's booking ends.
    const ScopeExit covered([this] { field->Cover(); });
    FightUIManager::instance->SetWinScreenActive(*battle->Result());
}

// Blows that are still in the air can beat more fighters but never save one, so a side that the
// landed blows have beaten leaves the field at the end of the round.
bool FightManager::IsDecided() const {
    const auto beaten = [](const FighterScript* fighter) { return !fighter->IsAlive(); };
    return std::ranges::all_of(battle->Standing(true), beaten) ||
           std::ranges::all_of(battle->Standing(false), beaten);
}

// A skipped fight is always in a round: each one takes a frame.
void FightManager::SettleNow() {
    // A fight that is neither skipped nor decided is left running.
    if (phase == Phase::Running && roundUnderway && (autoResolving || IsDecided())) {
        // The coroutine must stop first, or it would go on playing the battle that is finished
        // here.
        StopRoutines();
        // Closes the round that PlayRound had begun; beginning another would let everyone act
        // twice.
        battle->EndRound();
        roundUnderway = false;
        while (!battle->Result()) {
            battle->BeginRound(attackerDamageBonus);
            battle->EndRound();
        }
        Decide(*battle->Result());
    }
    // Reached after the block above, and also when Conclude was still in its closing pause, which
    // is cut short.
    if (phase == Phase::Settling) {
        StopRoutines();
        Book();
    }
}

void FightManager::SkipFight() {
    if (phase != Phase::Running || autoResolving) {
        return;
    }
    // Ends the wait in PlayRound; the rounds after it take one frame each and show nothing.
    autoResolving = true;
    roundDuration = 0;
    skippedAt = Time::Now();
    field->Freeze();
    FightUIManager::instance->ShowSkipOverlay();
}

void FightManager::SetRoundDuration(float seconds) {
    // After a skip the duration has to stay 0.
    if (!autoResolving) {
        roundDuration = seconds;
        field->SetAnimationSpeed(1 / FightSpeed());
    }
}

void FightManager::RefreshScene() {
    // Stops the coroutines before the battle and the goons they use are replaced.
    StopRoutines();
    // An empty battle rather than none, so that `battle` can still be dereferenced before the next
    // teams arrive.
    battle.emplace(std::vector<FighterScript>(), 0);
    attackGoonScripts = {};
    defendGoonScripts = {};
    defendersInitialized = false;
    phase = Phase::Preparing;
    autoResolving = false;
    roundUnderway = false;
    attackerDamageBonus = 1;
    isClubFight = false;

    field->RefreshScene();
    FightUIManager::instance->RefreshScene();
    // Releases the opponent's goons last, after the line-ups, the field and the screen have been
    // reset.
    EnemyGoonsCreator::instance->KillChildren();
}

REGISTER_COMPONENT(FightManager);

}  // namespace game
