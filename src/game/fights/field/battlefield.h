#pragma once

#include <array>
#include <vector>

#include "game/fights/battle/battle.h"
#include "game/fights/director/line_up.h"
#include "game/prelude.h"

namespace game {

class FighterVisual;

// The picture of a battle: the map, the camera and a figure for every fighter. It decides nothing.
class Battlefield : public Component {
public:
    using Component::Component;

    // Before the fight. Goons that are already there only change places.
    void PlaceTeam(bool attackers, const LineUp& goons, float sizeOfTheFirst = 1);
    void SetEmptySlotIndicator(int firstEmptySlot);

    // The fight, in the order of a round.
    void FightStarted();
    void ShowActions(const Battle::Fighters& fighters, float roundDuration);
    void ShowBlow(const Blow& blow);
    void ShowWounds(const Battle::Fighters& fighters);
    void ShowVictory(const Battle::Fighters& winners);

    void SetAnimationSpeed(float speed);

    // Stops every figure where it is, for a fight that is skipped.
    void Freeze();

    // Stops drawing once the end screen has taken its blurred picture of it.
    Task<> Cover();

    void RefreshScene();

private:
    using Team = std::array<Handle<FighterVisual>, TEAM_SIZE>;

    void OnCreated() override;

    FighterVisual& VisualOf(const FighterScript& fighter) const;
    std::vector<Handle<FighterVisual>> AllVisuals() const;

    Team attackerVisuals;
    Team defenderVisuals;

    Object stage = Find("stage");
    Object fighters = Find("fighters");
    Object slotIndicators = Find("slotIndicators");
    Object goonInfoCanvas = Find("goonInfoCanvas");
};

}  // namespace game
