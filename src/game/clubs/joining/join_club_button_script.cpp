/*
 * Takes a player from a tap on the button into a club, or to a request or a refusal. A tap reads
 * the club and its members afresh, has the join rules judge them, and acts on the verdict. Joining
 * writes the member entry and the profile together, and undoes the profile if the entry fails.
 * Reads and writes take time in which another game may be loaded, so the steps after a write first
 * check that the same player's game is up.
 */
#include "game/clubs/joining/join_club_button_script.h"

#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/cloud/load/loaded_game.h"
#include "game/clubs/joining/join_rules.h"
#include "game/clubs/views/club_popups.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/text/strings.h"
#include "game/progression/inbox/in_game_notifications_manager.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

float WaitLeft() {
    const TimeManager& clock = *TimeManager::instance;
    return JoinWaitLeft(clock.ClubJoinTimestamp(), clock.StartTimestamp(),
                        static_cast<float>(clock.SecondsSinceStart()));
}

InfoPopupType PopupOf(JoinVerdict refusal) {
    switch (refusal) {
        case JoinVerdict::AlreadyInAClub:
            return InfoPopupType::AlreadyInAClub;
        case JoinVerdict::RatingTooLow:
            return InfoPopupType::RatingTooLowToJoin;
        case JoinVerdict::ClubFull:
            return InfoPopupType::ClubFull;
        case JoinVerdict::InviteOnly:
            return InfoPopupType::InviteOnly;
        // Stands for the wait between two joins. Join and Request are dealt with before this is
        // called.
        default:
            return InfoPopupType::TryAgainLaterClubJoin;
    }
}

// Counts down to the moment when the player may join a club again.
class TryAgainLaterClubJoinScript : public Component {
public:
    using Component::Component;

private:
    void OnStart() override {
        // Runs at once and then every second. The wait is in seconds and the text wants
        // milliseconds, so 90.5 becomes 90500.
        Repeat(0, 1, [this] {
            text.Set(Strings::YouveAlreadyJoinedAClubTodayTryAgainIn() +
                     TimeManager::ConvertLongTimestampToHHMMSSString(
                         ToInt64(WaitLeft() * TimeManager::MILLISECONDS_IN_A_SECOND)));
        });
    }

    Text text = Find<Text>("countdown");
};

// The day's wait starts, and the leaders hear of it, once the player is a member, in the game that
// is up by then.
Task<> Join(std::int64_t clubId) {
    // Noted before the wait, to be compared with whoever's game is loaded after it.
    const std::string player = RealtimeSaveManager::PLAYER_ID;
    // Throws if the entry could not be saved, so a failed join neither starts the day's wait nor
    // sends word to the leaders.
    co_await JoinClubButtonScript::BecomeMember(clubId);
    if (!co_await LoadedGameOf(player)) {
        co_return;
    }
    TimeManager::instance->SetClubJoinTimestamp(TimeManager::instance->CurrentTimestamp());
    RealtimeSaveManager::SendSomeoneJoinedYourClubNotifications(clubId);
}

}  // namespace

REGISTER_COMPONENT(JoinClubButtonScript);
REGISTER_COMPONENT(TryAgainLaterClubJoinScript);

// Changes the player's own side alone; the entry in the club's member list is the caller's to
// write, as BecomeMember does.
void JoinClubButtonScript::JoinTheClub(std::int64_t clubId, ClubMemberRole role) {
    PlayerProfileManager::instance->SetClubId(clubId);
    PlayerProfileManager::instance->SetClubRole(role);
    AudioController::PlaySound(Sound::CreateOrJoinClub);
    AnalyticsManager::SendGoogleAnalytics("clubJoined", {{"clubId", clubId}});
}

void JoinClubButtonScript::OnCreated() {
    Self<Button>().OnClick(this, [this] {
        // A tap while the last application is still running is ignored, so quick taps can't join
        // or request twice.
        if (applying.IsDone()) {
            applying = OnClick();
        }
    });
}

void JoinClubButtonScript::SetClub(ClubFirebasePart shown) {
    club = std::move(shown);
    UpdateUI();
}

void JoinClubButtonScript::UpdateUI() const {
    // An invitation opens the club whatever its setting. It also lifts the lock of a pending
    // request: a player who has asked to join and is then invited finds the button working again.
    const auto shown = Invited(club.clubId) ? ClubAvailability::OpenToAll : club.clubAvailability;
    const auto& requests = PlayerProfileManager::instance->PlayerClubJoinRequests();
    const bool pending = shown == ClubAvailability::RequestOnly &&
                         std::ranges::count(requests, club.clubId, &PlayerClubJoinRequest::clubId);
    Self().Set("availability", shown);
    Self().Set("notice", pending ? Strings::RequestSent() : "");
    Self<Button>().SetInteractable(!pending);
}

bool JoinClubButtonScript::Invited(std::int64_t clubId) const {
    return InGameNotificationsManager::instance->clubsYouWereInvitedTo.contains(clubId);
}

Task<> JoinClubButtonScript::OnClick() {
    const Task<> application = Apply(club.clubId);
    // Waits for the end without throwing, so that any failed read or write below ends in one
    // popup. A refusal is no failure and shows its own.
    co_await application.Settled();
    if (application.Failed()) {
        CreatePanel::ClubActionFailed();
    }
}

// The page may be old, so the club is judged as it is now.
Task<> JoinClubButtonScript::Apply(std::int64_t clubId) {
    const std::optional<ClubFirebasePart> record =
        co_await RealtimeSaveManager::ReadLiveClub(clubId);
    if (!record) {
        CreatePanel::CustomInfoPopup(Strings::Oops(), "THIS CLUB HAS BEEN DISBANDED.");
        co_return;
    }
    const std::vector<ClubMember> members = co_await RealtimeSaveManager::ReadClubMembers(clubId);

    const PlayerProfileManager& profile = *PlayerProfileManager::instance;
    // Filled in after both reads, so the profile, the invitation and the wait are as they stand
    // when the verdict falls, not as they were at the tap.
    const Applicant applicant{.inClub = profile.IsInClub(),
                              .invited = Invited(clubId),
                              .rating = profile.PlayerMMR(),
                              .waitLeft = WaitLeft()};
    const JoinVerdict verdict = JudgeJoin(applicant, *record, static_cast<int>(members.size()));
    if (verdict == JoinVerdict::Join) {
        co_await Join(clubId);
    } else if (verdict == JoinVerdict::Request) {
        Request(clubId);
    } else {
        CreatePanel::OnlyInfoPopup(PopupOf(verdict));
    }
}

// The profile names the club from the frame whose entry lists the player, since the next start
// follows the profile to the list: an entry that the profile did not name would never be found.
Task<> JoinClubButtonScript::BecomeMember(std::int64_t clubId) {
    const std::string player = RealtimeSaveManager::PLAYER_ID;
    // The save is started but not yet waited for, so that the profile changes in the same frame.
    // Waiting here first would leave a time when the list has the player and the profile doesn't
    // know.
    const Task<> entry =
        RealtimeSaveManager::SaveClubMember(clubId, player, ClubMemberRole::Member);
    JoinTheClub(clubId, ClubMemberRole::Member);
    co_await entry.Settled();
    if (entry.Failed()) {
        // The profile already names the club and has to be put back, but only if this player's
        // game is still the one loaded; otherwise another player would be taken out of a club.
        if (co_await LoadedGameOf(player)) {
            PlayerProfileManager::instance->LeaveClub(clubId);
        }
        // The entry has failed, so this throws its error on to Join and from there to the popup in
        // OnClick.
        co_await entry;
    }
}

void JoinClubButtonScript::Request(std::int64_t clubId) {
    PlayerProfileManager& profile = *PlayerProfileManager::instance;
    ClubNotification request;
    request.timestamp = TimeManager::instance->CurrentTimestamp();
    request.name = profile.Username() + " REQUESTED TO JOIN YOUR CLUB!";
    request.polarity = NotificationPolarity::Positive;
    request.clubNotificationType = ClubNotificationType::Requested;
    request.playerId = RealtimeSaveManager::PLAYER_ID;

    // The profile and the club get the same timestamp for the request. The profile's copy has to
    // be there before UpdateUI, which looks through it to show the notice and lock the button.
    profile.AddPlayerClubJoinRequest({.timestamp = request.timestamp, .clubId = clubId});
    RealtimeSaveManager::SaveClubJoinRequest(clubId, request);
    UpdateUI();
}

}  // namespace game
