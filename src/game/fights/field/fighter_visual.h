#pragma once

#include "engine/widgets/widgets_3d.h"
#include "game/fights/battle/hex_helper.h"
#include "game/fights/field/fight_camera.h"
#include "game/fights/field/healthbar.h"
#include "game/prelude.h"

namespace game {

class GoonScript;
class GoonVisual;

// The middle of a cell on the stage. The rows run aslant, so that fighters don't hide each other.
Vec3 CellToWorld(Cell cell);

// A fighter's figure, and what floats over it: its name and power before the fight, and then its
// health and the blows that it takes.
class FighterVisual : public Component {
public:
    using Component::Component;

    // `canvas` takes the 2D parts.
    void Init(Handle<GoonScript> shown, bool attacker, float size, Object canvas);
    Handle<GoonScript> Goon() const { return goon; }
    void StandOn(Cell cell);

    void FightStarted() const;
    void SetAnimationSpeed(float speed) const;

    // One of these a round.
    void Walk(Cell targetHex, float roundDuration);
    void Attack(Cell target, float roundDuration);
    void Wait(Cell target, float roundDuration);

    void PlayAttackSound() const;
    void TakeDamage(int amount, bool wasCritical);
    void ShowHealth(int health, int maxHealth) const;

    void Die();
    void Victory();

private:
    void OnFrame() override;
    void OnDestroyed() override;

    void CreateLabels();
    void LookAtTarget(Cell target, float roundDuration);
    Task<> SetWalkingAttacking(bool walking, bool attacking, float longestLag = 0);
    Object DamageText(bool critical);
    Object MakeDamageText(bool critical) const;
    Task<> ShowDamageText(Object text, bool critical);
    Vec3 Above(float height) const;
    void MoveTo(Vec3 position);
    void TurnTo(float degrees);

    Handle<GoonScript> goon;
    Handle<GoonVisual> figure;
    bool isAnAttacker = false;
    float sizeFactor = 1;
    Task<> turn;
    Task<> step;
    Task<> pose;

    Node3D place = Self<Node3D>();
    Node3D body = Find<Node3D>("body");
    Prop plate = Find<Prop>("plate");
    // Where the place was last put and how the body was last turned: asking the nodes every frame
    // costs more.
    Vec3 standing;
    float yaw = 0;

    Object goonInfoCanvas;
    Text nameText;
    Object powerText;
    Healthbar healthbar;
    // Hidden, each done with its last blow: of plain blows, and of critical ones.
    std::array<std::vector<Object>, 2> spareDamageTexts;
    FightCamera::Pinned healthbarPinned;  // Texts are pinned every frame, as their size may change.
};

}  // namespace game
