#pragma once

#include <optional>

#include "game/fights/battle/battle.h"
#include "game/fights/director/fight_type.h"
#include "game/fights/director/line_up.h"
#include "game/prelude.h"

namespace game {

class Battlefield;

// The director of the fight scene, which is shown in place of the city for as long as a fight
// lasts. It holds the two teams, and plays their Battle round by round on the field and the screen.
class FightManager : public Component {
public:
    static constexpr float DEFAULT_ROUND_DURATION = 1.333f;  // Seconds.

    static inline Handle<FightManager> instance;

    // With 1, on every victory.
    static inline Event<int> OnAnyFightWon;

    explicit FightManager(Object object);

    // The teams. Setting one puts it on the field.
    const LineUp& Goons(bool attackers) const {
        return attackers ? attackGoonScripts : defendGoonScripts;
    }
    void SetAttackGoonScripts(const LineUp& goons);
    void SetDefendGoonScripts(const LineUp& goons);
    bool DefendersInitialized() const { return defendersInitialized; }
    const Battle& GetBattle() const { return *battle; }

    // The fight starts as soon as the defenders are there.
    void StartFight();
    void SkipFight();

    // From the deciding blow until the end screen has paid out, which leaving would prevent.
    bool IsSettling() const { return phase == Phase::Settling; }

    // Books a fight that is decided, or skipped, at once: the rest of a skipped one is played out
    // unseen, and the pause before its end screen is cut short. For a reload, which would take the
    // waiting end away with the scene.
    void SettleNow();

    // The length of a round as a share of the default: 0.5 at double speed, 0 once skipped.
    float FightSpeed() const { return roundDuration / DEFAULT_ROUND_DURATION; }
    void SetRoundDuration(float seconds);

    // Clears the last fight away and picks the next map.
    void RefreshScene();

    // Set by whoever starts a fight, before FightUIManager::SetUser.
    FightType fightType = FightType::PveFight;
    bool isClubFight = false;
    int contributionPointsAmountChosen = 0;  // What winning a club fight brings the club.

    // The factor on the attackers' blows, which the clicker bar keeps up to date.
    float attackerDamageBonus = 1;

private:
    enum class Phase { Preparing, Running, Settling, Ended };

    void SetUpBattle();
    FighterScript MakeFighter(bool isAnAttacker, int slot) const;

    Task<> Fight();
    Task<> PlayRound();
    Task<> LandBlows();
    void LandNextBlow();
    Task<> Conclude(FightResult result);
    bool IsDecided() const;
    void Decide(FightResult result);
    void Book();

    LineUp attackGoonScripts;
    LineUp defendGoonScripts;
    bool defendersInitialized = false;
    std::optional<Battle> battle;

    Phase phase = Phase::Preparing;
    float roundDuration = DEFAULT_ROUND_DURATION;
    bool autoResolving = false;
    bool roundUnderway = false;  // Begun and not yet ended.
    double skippedAt = 0;

    Handle<Battlefield> field;
};

}  // namespace game
