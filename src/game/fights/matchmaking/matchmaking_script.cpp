/*
 * Shows the opponent list and lets the player attack from it. Each time the screen is enabled it
 * goes back to its loading state and then takes either made-up accounts or the result of a
 * database search, depending on PlayingRealPVP. Both ways end in ShowOpponents, which cuts the
 * list to size and fills the rows. A row keeps its opponent and hands it to FightButtonScript when
 * its button is pressed.
 */
#include "game/cloud/gateway/paths.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/fights/hub/fight_button_script.h"
#include "game/fights/hub/fight_menu_script.h"
#include "game/fights/matchmaking/opponents.h"
#include "game/fights/matchmaking/player_row.h"
#include "game/goons/lists/row_pool.h"

namespace game {

using services::Snapshot;

// One opponent, and the button that attacks them.
class MatchmakingPlayerScript : public PlayerRow {
public:
    explicit MatchmakingPlayerScript(Object object)
        : PlayerRow(std::move(object), false,
                    "Failed to load a club in the matchmaking player list") {}

    void SetUser(const User& opponent) { ShowUser(opponent); }

private:
    void OnCreated() override {
        // Reads `user` at the moment of the click, so the button is wired once and still attacks
        // the right opponent after the row has been given another.
        attackButton.OnClick(this, [this] { FightButtonScript::OnClick(user); });
    }

    Button attackButton = Find<Button>("attackButton");
};

// The list of five opponents, which searches anew whenever it is shown.
class MatchmakingScript : public Component {
public:
    using Component::Component;

private:
    static constexpr std::size_t ROWS = 5;
    // One more than ROWS, because the player's own profile may be among the results and is dropped
    // later; five can then still remain when everybody else is on one side.
    static constexpr int CANDIDATES_EACH_WAY = 6;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

    void UpdateUI() const;
    void FakePvp();
    Task<> RegularPVP();
    void ShowOpponents(std::vector<User> users);

    // Kept from one search to the next and passed to FillRows each time.
    std::vector<Handle<MatchmakingPlayerScript>> rows;

    Object loadingText = Find("loadingText");
    Object noOpponentsText = Find("noOpponentsText");
    Object opponents = Find("opponents");
    Text mmrText = Find<Text>("ownMmrText");
    Image profilePicture = Find<Image>("ownProfilePicture");
    Text usernameText = Find<Text>("ownUsernameText");
    Text goonPowerText = Find<Text>("ownGoonPowerText");
    Text chargesText = Find<Text>("chargesText");
    Text chargesTimerText = Find<Text>("chargesTimerTextMatchmaking");
};

REGISTER_COMPONENT(MatchmakingPlayerScript);
REGISTER_COMPONENT(MatchmakingScript);

void MatchmakingScript::OnCreated() {
    Find<Button>("closeButton").OnClick(this, [this] {
        AudioController::PlaySound(Sound::BackClick);
        SetActive(false);
        // The hub hid itself when it opened this list, so closing has to show it again.
        FightMenuScript::instance->SetActive(true);
    });
}

void MatchmakingScript::OnEnabled() {
    UpdateUI();
    // Hides what the last search left behind, so that old opponents can't be attacked while the
    // new search is running.
    loadingText.SetActive(true);
    opponents.SetActive(false);
    noOpponentsText.SetActive(false);
    if (PlayerProfileManager::instance->PlayingRealPVP()) {
        Run(RegularPVP());
    } else {
        FakePvp();
    }
}

void MatchmakingScript::OnFrame() {
    // Done each frame, so the countdown moves on while the list is open.
    FightMenuScript::ShowCharges(chargesText, chargesTimerText);
}

void MatchmakingScript::UpdateUI() const {
    const auto& profile = *PlayerProfileManager::instance;
    mmrText.Set("<sprite=8>" + ToText(profile.PlayerMMR()));
    profilePicture.SetSprite(PlayerProfileManager::GetPlayerIcon(profile.PlayerIcon()));
    usernameText.SetPlain(profile.Username());
    goonPowerText.Set("<sprite=9>   " + ToText(profile.PlayerGoonPower()));
}

void MatchmakingScript::FakePvp() {
    std::vector<User> users = FakeUserAccounts();
    // Only the first five are shown, so without the shuffle a beginner would meet the same ones at
    // each opening.
    Random::Shared().Shuffle(users);
    ShowOpponents(std::move(users));
}

Task<> MatchmakingScript::RegularPVP() {
    // Everybody starts at 0, and those who have never fought would fill the whole list.
    const User player = PlayerProfileManager::instance->ThisUser();
    const double rating = player.MMR == 0 ? 1 : player.MMR;

    const auto byRating = RealtimeSaveManager::userProfilesPath.Ref().OrderByChild("MMR");
    // One search goes up from the rating and one goes down. Both include the rating itself, so a
    // profile may turn up in both; NearestOpponents keeps it once.
    const std::array searches{byRating.StartAt(rating).LimitToFirst(CANDIDATES_EACH_WAY).Get(),
                              byRating.EndAt(rating).LimitToLast(CANDIDATES_EACH_WAY).Get()};
    std::vector<Snapshot> candidates;
    for (const Task<Snapshot>& search : searches) {
        // Waits for the end of the search, whether good or bad. A failed one adds nothing and the
        // other still counts; if both fail, the list comes out empty and the text for no opponents
        // appears.
        co_await search.Settled();
        if (!search.Failed()) {
            std::ranges::copy(search.Result().Children(), std::back_inserter(candidates));
        }
    }
    ShowOpponents(NearestOpponents(candidates, player));
}

void MatchmakingScript::ShowOpponents(std::vector<User> users) {
    // The minimum keeps resize from growing the list with blank users: 8 become 5, while 3 stay 3.
    users.resize(std::min(users.size(), ROWS));
    FillRows(rows, "OpponentRow", opponents, users,
             [](MatchmakingPlayerScript& row, const User& user) { row.SetUser(user); });
    loadingText.SetActive(false);
    opponents.SetActive(true);
    noOpponentsText.SetActive(users.empty());
}

}  // namespace game
