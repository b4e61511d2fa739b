/*
 * Turns a FightReport and the director's finished battle into the end screen. Show fills in the
 * result and the rewards, then the side of the attackers and that of the defenders, and last the
 * level-up room, once the tutorial is finished. The report tells what was booked, while health and
 * damage are read from FightManager's battle, so the director must still hold the fight when Show
 * runs. The goon cards are instantiated on each Show and released in OnDisabled.
 */
#include "game/fights/end_screen/end_screen.h"

#include "game/core/art/color_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/fights/director/fight_manager.h"
#include "game/fights/end_screen/end_screen_goon_script.h"
#include "game/fights/end_screen/fight_booking.h"
#include "game/fights/end_screen/fight_rewards.h"
#include "game/fights/end_screen/goon_level_up_handler.h"
#include "game/fights/screen/user_ui_script.h"

namespace game {
namespace {

constexpr float SEVERITY_FILL_SECONDS = 0.5f;

struct Announcement {
    Strings::Entry title;
    Sound sound;
    const char* picture;
};

// By FightResult.
constexpr Announcement ANNOUNCEMENTS[] = {
    {Strings::Victory, Sound::Victory, "popups/victory"},
    {Strings::Defeat, Sound::Defeat, "popups/defeat"},
    {Strings::Draw, Sound::Draw, "popups/draw"},
};

}  // namespace

void EndScreen::Show(const FightReport& report, const UserUIScript& player,
                     const UserUIScript& opponent) {
    ShowResult(report);
    ShowRewards(report);
    ShowSide(true, player, report);
    ShowSide(false, opponent, report);
    // The goons must carry their new XP by now, because the room finds those that levelled by
    // comparing them with oldLevels.
    if (PlayerProfileManager::instance->TutorialFinished()) {
        FindComponent<GoonLevelUpHandler>("levelUpRoom")
            ->InitGoons(FightManager::instance->Goons(true), report.oldLevels);
    }
}

// Show only adds cards, so without the release the next fight's would join the old ones. The room
// is hidden here because InitGoons switches it on but never off when nobody levelled.
void EndScreen::OnDisabled() {
    attackerSide.Find("goons").ReleaseChildren();
    defenderSide.Find("goons").ReleaseChildren();
    Find("levelUpRoom").SetActive(false);
}

void EndScreen::ShowResult(const FightReport& report) {
    const Announcement& announcement = ANNOUNCEMENTS[static_cast<int>(report.result)];
    AudioController::PlaySound(announcement.sound);
    resultText.Set(announcement.title());
    Self().Set("picture", announcement.picture);

    const bool victory = report.result == FightResult::Victory;
    const bool draw = report.result == FightResult::Draw;
    Self().Set("victory", victory);
    drawText.SetActive(draw);
    severityBar.SetActive(!draw);
    if (!draw) {
        Run(ShowSeverity(victory));
    }
}

Task<> EndScreen::ShowSeverity(bool victory) {
    const Battle& battle = FightManager::instance->GetBattle();
    // The flag doubles as the side to read: the attackers on a victory, else the defenders, so
    // this is the winners' share. With 30 of 120 health left it is 0.25, still a close call.
    const float healthLeft =
        static_cast<float>(battle.Health(victory)) / static_cast<float>(battle.MaxHealth(victory));
    severityBar.Set("text", FightRewards::Verdict(FightRewards::SeverityOf(healthLeft), victory));

    const ColorData& palette = ColorManager::Colors();
    const std::vector<Color>& colors =
        victory ? palette.fightSeverityColorsWhenYouWin : palette.fightSeverityColorsWhenYouLose;
    // The color follows the growing fill, not the final value: on the way to 0.8 it changes after
    // 0.25 and again after 0.75. Both palettes need a color for each Severity, since at() throws
    // beyond the end.
    co_await Tween(SEVERITY_FILL_SECONDS, [&](float share) {
        const float shown = share * healthLeft;
        severityBar.SetValue(shown);
        severityBar.Set("fillColor", colors.at(static_cast<int>(FightRewards::SeverityOf(shown))));
    });
}

void EndScreen::ShowRewards(const FightReport& report) const {
    // A reward shows only if the booking filled its optional, so a fight that paid a safe shows no
    // torches.
    torchesReward.SetActive(report.torches.has_value());
    if (report.torches) {
        torchesReward.Set("text", "  + " + KMBHelper::Create(*report.torches, true));
    }
    safesReward.SetActive(report.safe.has_value());
    safesReward.Set("sprite", report.safe.value_or(""));

    mmrReward.SetActive(report.mmrChange.has_value());
    if (const std::optional<int> change = report.mmrChange) {
        // The sign is written apart from the amount, hence the abs: -3 becomes "- 3", and 0 gets a
        // plus.
        const char sign = *change < 0 ? '-' : '+';
        mmrReward.Set("text", fmt::format("<sprite=8> {} {}", sign, std::abs(*change)));
    }
    clubRatingReward.SetActive(report.clubRatingGained.has_value());
    clubRatingReward.Set("text", fmt::format("+{}", report.clubRatingGained.value_or(0)));

    // A draw can pay torches too, so only a defeat goes without the background.
    rewardBackground.SetActive(report.result != FightResult::Defeat);
}

void EndScreen::ShowSide(bool attackers, const UserUIScript& header,
                         const FightReport& report) const {
    const Object& side = attackers ? attackerSide : defenderSide;
    side.Find<Text>("username").SetPlain(header.Username());
    side.Find<Image>("flag").SetSprite(header.Flag());

    const FightManager& director = *FightManager::instance;
    const Battle& battle = director.GetBattle();
    for (int slot = 0; slot < TEAM_SIZE; ++slot) {
        if (const Handle<GoonScript>& goon = director.Goons(attackers)[slot]) {
            const auto card = Object::Instantiate("EndScreenGoon", side.Find("goons"))
                                  .RequireComponent<EndScreenGoonScript>();
            // A filled slot must have its fighter in the battle, as the pointer from Find is
            // dereferenced here.
            card->SetGoon(goon, *battle.Find(attackers, slot), battle.DamageDealt(attackers));
            // Old levels are recorded for the attackers alone, so the defenders' cards get no XP.
            if (attackers) {
                card->SetXPSlider(*goon, report.oldLevels[slot]);
            }
        }
    }
}

REGISTER_COMPONENT(EndScreen);

}  // namespace game
