/*
 * Fills the panels around a club fight: the tapped stand, the search for opponents, the
 * contribution list and the bracket. They take their clubs and players from ClubFightsController,
 * and the stand and the list also need it to have a fight. A tapped stand is noted there as
 * `selectedNode`, a search offers opponents at the price of a charge, and a card's button starts
 * the fight with the amount printed on it. Names and messages that players wrote go through
 * SetPlain here.
 */
#include "game/clubs/fights/club_fight_panels.h"

#include "game/clubs/emblem/set_index_as_uv.h"
#include "game/clubs/fights/club_fights_controller.h"
#include "game/clubs/views/club_script.h"
#include "game/clubs/views/country_tag.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/fights/hub/fight_button_script.h"
#include "game/fights/matchmaking/player_row.h"
#include "game/goons/lists/row_pool.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

ClubFightsController& Controller() {
    return *ClubFightsController::instance;
}

// A negative number takes charges: Search pays with -1 and gives back with 1.
void AddCharges(int charges) {
    auto& clock = *TimeManager::instance;
    clock.SetAvailableClubFightCharges(clock.AvailableClubFightCharges() + charges);
}

void ShowBracketSide(const Object& side, const ClubFirebasePart& club, int memberCount) {
    ShowClubOn(side, club);
    side.Find<Text>("ratingText").Set(ToText(club.clubRating));
    side.Find<Text>("memberCountText")
        .Set(fmt::format("{}/{}", memberCount, ClubScript::MAX_MEMBERS));
    side.Find<Text>("messageText").SetPlain(club.clubMessage);
}

}  // namespace

// One of the three opponents on offer.
class ClubFightMatchmakingPlayerView : public PlayerRow {
public:
    explicit ClubFightMatchmakingPlayerView(Object object)
        : PlayerRow(std::move(object), false, "Failed to opponents club in a club fight") {}

    void SetUser(const User& opponent, int amount) {
        ShowUser(opponent);
        Find<Text>("mmrText").Set(ToText(opponent.MMR));
        Find<Text>("goonPowerText").Set(ToText(opponent.goonPower));
        // Kept for the click, whose handler is attached once and reads the amount only when
        // pressed. A card that is filled again thus fights for its newest amount.
        contributionAmount = amount;
        fightButton.SetText(fmt::format("+{}", amount));
    }

private:
    void OnCreated() override {
        fightButton.OnClick(this,
                            [this] { FightButtonScript::ClubFight(user, contributionAmount); });
    }

    int contributionAmount = 0;
    Button fightButton = Find<Button>("clubFightButton");
};

// One member in the contribution list.
class ClubFightContributionListMemberView : public Component {
public:
    using Component::Component;

    void SetUser(const User& member) const {
        Self().Set("own", member.firebaseId == PlayerProfileManager::instance->FirebaseId());
        playerIcon.SetSprite(PlayerProfileManager::GetPlayerIcon(member.playerIcon));
        clubRankIcon.SetSprite(PlayerProfileManager::GetClubRankIcon(member.clubRole));
        usernameText.SetPlain(member.username);
        ShowCountry(country, member.country);
        // This figure comes from the fight's record, the total below from the member's profile.
        contributionText.Set(
            std::to_string(Controller().Fight()->GetPlayerContribution(member.firebaseId)));
        totalContributionText.Set(fmt::format("TOTAL {}", member.totalContribution));
    }

private:
    Image playerIcon = Find<Image>("playerIcon");
    Image clubRankIcon = Find<Image>("clubRankIcon");
    Text usernameText = Find<Text>("usernameText");
    Object country = Find("country");
    Text contributionText = Find<Text>("contributionText");
    Text totalContributionText = Find<Text>("totalContributionText");
};

void ShowClubOn(const Object& side, const ClubFirebasePart& club) {
    side.GetComponentInChildren<SetIndexAsUV>()->ShowClub(club);
    side.Find<Text>("clubNameText").SetPlain(club.clubName);
}

void ClubFightSelectedStandView::Enable(int tappedPlace) {
    // Set first, as UpdateUI reads it. The panel is filled before it shows.
    place = tappedPlace;
    UpdateUI();
    SetActive(true);
}

void ClubFightSelectedStandView::UpdateUI() const {
    const std::vector<ClubFightNode>& stands = Controller().Fight()->Nodes();
    const ClubFightNode& stand = stands.at(place);
    const bool connected = ClubFightRules::IsConnected(stands, place);
    // Drawing the panel also sets what the controller has selected: a stand that is not connected
    // clears the selection, so an earlier one does not linger.
    Controller().selectedNode = connected ? std::optional(place) : std::nullopt;

    // Exactly one of these three shows. A full share comes before the connection, so such a stand
    // shows as yours even when it is cut off.
    fullyYoursIndicator.SetActive(stand.FullyYours());
    searchButton.SetActive(!stand.FullyYours() && connected);
    disconnectedIndicator.SetActive(!stand.FullyYours() && !connected);

    standNameText.Set(ClubFightRules::GetStandName(place));
    ShowClubOn(yourSide, Controller().OwnClub());
    ShowClubOn(theirSide, Controller().OpponentsClub());
    Self().Set("yourPossession", stand.YourPossession());
    Self().Set("opponentPossession", stand.OpponentPossession());
    Self().Set("ownerColor", Controller().GetColor(stand));
    possessionText.Set(fmt::format("{} - {}", stand.YourPossession(), stand.OpponentPossession()));

    // A neutral stand has no owner to show. The line below then still fills in the opponents'
    // club, but out of sight.
    owner.SetActive(stand.IsYours() || stand.IsOpponents());
    ShowClubOn(owner, stand.IsYours() ? Controller().OwnClub() : Controller().OpponentsClub());
}

Task<> ClubFightMatchmakingView::Search() {
    // Paid before the wait, so the charge is already gone while the search runs. A search that
    // fails or finds nobody gives it back below.
    AddCharges(-1);
    cards.SetActive(false);
    searching.SetActive(true);
    SetActive(true);

    const auto search = Controller().MatchedPlayers();
    co_await search.Settled();
    if (search.Failed() || search.Result().empty()) {
        AddCharges(1);
        SetActive(false);
        CreatePanel::CustomInfoPopup("NOBODY TO FIGHT",
                                     "NO OPPONENTS COULD BE FOUND. YOU GOT YOUR CHARGE BACK.");
        co_return;
    }
    const std::vector<User> players = search.Result();
    const auto playerViews = cards.GetComponentsInChildren<ClubFightMatchmakingPlayerView>();
    for (std::size_t card = 0; card < players.size(); ++card) {
        // A player's position in the list decides the amount on offer. There must be no more
        // players than cards or amounts, or `at` throws.
        playerViews.at(card)->SetUser(players[card], ClubFightRules::CONTRIBUTIONS.at(card));
    }
    searching.SetActive(false);
    cards.SetActive(true);
}

void ClubFightContributionListView::Open() {
    const User& player = PlayerProfileManager::instance->ThisUser();
    // A copy, so replacing and sorting leave the controller's list alone.
    std::vector<User> members = Controller().AllYourPlayers();

    // The player's own total may have grown since the profiles were read.
    std::ranges::replace_if(
        members, [&](const User& member) { return member.firebaseId == player.firebaseId; },
        player);
    // Largest share first. Members who are level keep the order they came in: 5, 20 and 5 become
    // 20, then the first 5, then the second.
    std::ranges::stable_sort(members, std::greater(), [](const User& member) {
        return Controller().Fight()->GetPlayerContribution(member.firebaseId);
    });
    FillRows(rows, "ClubFightContributionRow", list, members,
             [](const auto& row, const User& member) { row.SetUser(member); });
    SetActive(true);
    list.ScrollTo(0);
}

// Keeps nothing between calls, so it can simply be called again when a club or a member count has
// changed.
void ClubFightsBracketSubmenuView::UpdateUI() const {
    ShowBracketSide(yourSide, Controller().OwnClub(), Controller().YourMemberCount());
    ShowBracketSide(theirSide, Controller().OpponentsClub(), Controller().OpponentMemberCount());
}

REGISTER_COMPONENT(ClubFightMatchmakingPlayerView);
REGISTER_COMPONENT(ClubFightContributionListMemberView);
REGISTER_COMPONENT(ClubFightSelectedStandView);
REGISTER_COMPONENT(ClubFightMatchmakingView);
REGISTER_COMPONENT(ClubFightContributionListView);
REGISTER_COMPONENT(ClubFightsBracketSubmenuView);

}  // namespace game
