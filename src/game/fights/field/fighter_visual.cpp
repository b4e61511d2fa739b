#include "game/fights/field/fighter_visual.h"

#include <algorithm>
#include <cmath>

#include "engine/figures/perspective.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/fights/director/fight_settings.h"
#include "game/fights/field/fight_camera.h"
#include "game/goons/figures/goon_visual.h"
#include "game/goons/model/goon_script.h"

namespace game {
namespace {

// These match the paving in assets/models/scenery/battlefield.json.
constexpr Vec3 NEXT_CELL{0.4375f, 0, 0.758f};
constexpr Vec3 NEXT_ROW{0.656f, 0, -0.379f};

constexpr float FIGURE_SCALE = 0.5f;
constexpr float OUTLINE_WIDTH = 5;
constexpr float LINE_UP_YAW = -42;  // Both teams pose for the camera until the fight starts.

// Heights above the feet.
constexpr float CHEST = 0.6f;
constexpr float OVERHEAD = 1.25f;

// A little lag keeps the figures from moving in step. In seconds.
constexpr float LONGEST_WALK_LAG = 0.1f;
constexpr float LONGEST_ATTACK_LAG = 0.2f;

constexpr float DAMAGE_TEXT_SECONDS = 1;
// As many as a fighter usually shows at once; more are made when needed.
constexpr int SPARE_DAMAGE_TEXTS = 2;

constexpr std::array SWINGS{Sound::Swing1, Sound::Swing2, Sound::Swing3};
constexpr std::array PUNCHES{Sound::GamePunch1, Sound::GamePunch2, Sound::GamePunch3,
                             Sound::GamePunch4, Sound::GamePunch5, Sound::GamePunch6,
                             Sound::GamePunch7};

}  // namespace

Vec3 CellToWorld(Cell cell) {
    const float shift = cell.y % 2 == 0 ? 0 : 0.5f;
    return NEXT_CELL * (static_cast<float>(cell.x) + shift) + NEXT_ROW * static_cast<float>(cell.y);
}

void FighterVisual::Init(Handle<GoonScript> shown, bool attacker, float size, Object canvas) {
    goon = shown;
    isAnAttacker = attacker;
    sizeFactor = size;
    goonInfoCanvas = canvas;

    const FightSettings::SideColors& colors = FightSettings::Get().Colors(attacker);
    figure = goon->InitializeGoonVisual(body, PlacesAGoonCanAppear::Fight);
    figure->SetOutlineForFighterGoon(colors.outline, OUTLINE_WIDTH);
    figure->SetBool("Fighting", true);
    body.SetScale(FIGURE_SCALE * size);
    TurnTo(LINE_UP_YAW);
    plate.SetLook(
        plate.GetLook().Paint("team", colors.health.ToHex()).Paint("floor", colors.floor.ToHex()));
    CreateLabels();
}

void FighterVisual::StandOn(Cell cell) {
    MoveTo(CellToWorld(cell));
}

void FighterVisual::MoveTo(Vec3 position) {
    standing = position;
    place.SetPosition(position);
}

// A node keeps the angle that it has when told of one too close to it to tell apart, within a
// hundred-thousandth, and so does the copy here.
void FighterVisual::TurnTo(float degrees) {
    if (std::abs(degrees - yaw) * 100'000.f <= std::min(std::abs(degrees), std::abs(yaw))) {
        return;
    }
    yaw = degrees;
    body.SetYaw(degrees);
}

void FighterVisual::CreateLabels() {
    nameText = Text(Object::Instantiate("FighterNameText", goonInfoCanvas));
    nameText.SetPlain(goon->Name());

    powerText = Object::Instantiate("FighterPowerText", goonInfoCanvas);
    powerText.Set("power", fmt::format("<sprite=9>   {}", goon->Power()));
    powerText.Set("level", fmt::format("LVL {}", goon->Level()));
    powerText.Set("epaulette", SpriteManager::Get().essenceEpaulettes.at(goon->EssenceLevel()));

    healthbar = Healthbar(Object::Instantiate("Healthbar", goonInfoCanvas));
    healthbar.SetColors(isAnAttacker);
    healthbar.SetActive(false);

    // Made while the teams line up, so that the fight need not.
    for (int i = 0; i < SPARE_DAMAGE_TEXTS; ++i) {
        const Object text = MakeDamageText(false);
        text.SetActive(false);
        spareDamageTexts[false].push_back(text);
    }
}

void FighterVisual::OnFrame() {
    const FightCamera& camera = *FightCamera::instance;
    if (nameText) {
        camera.Pin(nameText, Above(0));
        camera.Pin(powerText, Above(OVERHEAD));
    }
    if (healthbar) {
        camera.Pin(healthbar, Above(OVERHEAD), healthbarPinned);
    }
}

void FighterVisual::OnDestroyed() {
    nameText.Release();
    powerText.Release();
    healthbar.Release();
    for (const std::vector<Object>& spares : spareDamageTexts) {
        for (const Object& text : spares) {
            text.Release();
        }
    }
}

void FighterVisual::FightStarted() const {
    nameText.Release();
    powerText.Release();
    healthbar.SetActive(true);
}

void FighterVisual::SetAnimationSpeed(float speed) const {
    figure->SetSpeed(speed);
}

void FighterVisual::Walk(Cell targetHex, float roundDuration) {
    LookAtTarget(targetHex, roundDuration);
    pose = Run(SetWalkingAttacking(true, false, LONGEST_WALK_LAG));
    step.Cancel();
    step = Run(Tween(roundDuration, [this, from = standing, targetHex](float share) {
        MoveTo(Lerp(from, CellToWorld(targetHex), share));
    }));
}

void FighterVisual::Attack(Cell target, float roundDuration) {
    LookAtTarget(target, roundDuration);
    pose = Run(SetWalkingAttacking(false, true, LONGEST_ATTACK_LAG));
}

void FighterVisual::Wait(Cell target, float roundDuration) {
    LookAtTarget(target, roundDuration);
    pose = Run(SetWalkingAttacking(false, false));
}

// Each frame closes a growing share of what is left, so most of the turn comes early.
void FighterVisual::LookAtTarget(Cell target, float roundDuration) {
    const float goal = figures::YawTowards(standing, CellToWorld(target));
    turn.Cancel();
    turn = Run(Tween(roundDuration,
                     [this, goal](float share) { TurnTo(figures::LerpAngle(yaw, goal, share)); }));
}

Task<> FighterVisual::SetWalkingAttacking(bool walking, bool attacking, float longestLag) {
    pose.Cancel();
    co_await Seconds(Random::Cosmetic().Float(0, longestLag));
    figure->SetBool("Walking", walking);
    figure->SetBool("Attacking", attacking);
}

void FighterVisual::PlayAttackSound() const {
    const bool armed = static_cast<bool>(goon->GetEquippedItem(ItemType::Weapon));
    Random& random = Random::Cosmetic();
    AudioController::PlaySound(armed ? random.Pick(SWINGS) : random.Pick(PUNCHES));
}

void FighterVisual::TakeDamage(int amount, bool wasCritical) {
    const Object text = DamageText(wasCritical);
    text.Set("amount", -amount);
    // Shown, it plays its rise and fade from the start.
    text.SetActive(true);
    Run(ShowDamageText(text, wasCritical));
}

// A fighter takes a blow a second or so, and each number shows for a second: the few that it
// needs are made once and shown again, on top of those shown before. A critical blow's is larger,
// and those are kept apart, so that none is drawn at another size than it was first drawn at.
Object FighterVisual::DamageText(bool critical) {
    std::vector<Object>& spares = spareDamageTexts[critical];
    while (!spares.empty()) {
        const Object spare = spares.back();
        spares.pop_back();
        if (spare) {
            spare.SetAsLastSibling();
            return spare;
        }
    }
    return MakeDamageText(critical);
}

Object FighterVisual::MakeDamageText(bool critical) const {
    const Object text = Object::Instantiate("TakeDamageText", goonInfoCanvas);
    text.Set("critical", critical);
    text.Set("sideColor", FightSettings::Get().Colors(isAnAttacker).healthMissing);
    text.Set("seconds", DAMAGE_TEXT_SECONDS);
    return text;
}

Task<> FighterVisual::ShowDamageText(Object text, bool critical) {
    // The text plays its own rise and fade, and only follows the fighter here.
    FightCamera::Pinned pinned;
    co_await Tween(DAMAGE_TEXT_SECONDS,
                   [&](float) { FightCamera::instance->Pin(text, Above(CHEST), pinned); });
    text.SetActive(false);
    spareDamageTexts[critical].push_back(text);
}

void FighterVisual::ShowHealth(int health, int maxHealth) const {
    healthbar.AnimateHealthbar(health, maxHealth);
}

void FighterVisual::Die() {
    AudioController::PlaySound(Sound::BodyDrop);
    SetWalkingAttacking(false, false);
    figure->SetTrigger("Died");
    figure->SetOutlineForFighterGoon({0, 0, 0, 1}, 0);
    plate.SetActive(false);
    healthbar.Set("vanishes", true);
}

void FighterVisual::Victory() {
    SetWalkingAttacking(false, false);
    figure->SetBool("Cheering", true);
}

Vec3 FighterVisual::Above(float height) const {
    return standing + Vec3{0, height * sizeFactor, 0};
}

REGISTER_COMPONENT(FighterVisual);

}  // namespace game
