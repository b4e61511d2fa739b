/*
 * Loads the club directory by the chosen filter and shows it as rows. The controls lead through
 * FilterClubs to LoadClubs, which stops the load under way before Fetch starts the next. Fetch
 * empties the list, waits for the answer, and then sets the rows and the notices together. An
 * empty list is also what makes OnEnabled start over with the default filter.
 */
#include "engine/text/text_tools.h"
#include "game/clubs/directory/club_in_club_list.h"
#include "game/clubs/directory/club_query.h"
#include "game/clubs/editing/choosers.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/goons/lists/row_pool.h"

namespace game {
namespace {

// The club directory and its filter. It keeps its list while the player is elsewhere.
class ClubListScript : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    void SetLocation(Location chosen);
    void FilterClubs();
    void LoadClubs(std::string query);
    Task<> Fetch(std::string query);
    void StopLoading();
    void UpdateHolders();

    std::vector<ClubFirebasePart> clubs;
    std::vector<Handle<ClubInClubList>> holders;
    Location location = Location::Local;
    // Kept so that StopLoading can cancel it before another takes its place.
    Task<> loading;
    // What `loading` waits for. It belongs to nobody, so it stops only when `loading` does.
    Task<std::vector<ClubFirebasePart>> fetching;

    Handle<ChooseAvailabilityScript> chooseAvailabilityScript =
        FindComponent<ChooseAvailabilityScript>("availabilityButton");
    Button localityButton = Find<Button>("localityButton");
    InputField nameOrIdText = Find<InputField>("nameOrIdField");
    ScrollView grid = Find<ScrollView>("grid");
    Object loadingScreen = Find("loadingScreen");
    Object noClubsMatchingCriteria = Find("noClubsMatchingCriteria");
    Object failure = Find("clubsFailed");
};

void ClubListScript::OnCreated() {
    localityButton.OnClick(this, [this] {
        SetLocation(location == Location::Global ? Location::Local : Location::Global);
        FilterClubs();
    });
    // Raised by the player's tap and not by SetClubAvailability, so the reset in OnEnabled does
    // not start a load of its own.
    chooseAvailabilityScript->OnChosen.Add(this, [this] { FilterClubs(); });
    nameOrIdText.OnSubmitted(this, [this](const std::string&) { FilterClubs(); });
    for (const char* button : {"searchButton", "retryButton"}) {
        Find<Button>(button).OnClick(this, [this] { FilterClubs(); });
    }
    // By the time the player is back here, the list will be old.
    PlayerProfileManager::OnClubJoined.Add(this, [this] { clubs.clear(); });
}

void ClubListScript::OnEnabled() {
    // A load that failed or matched nothing also leaves the list empty, so coming back then resets
    // the filter and tries again.
    if (!clubs.empty()) {
        return;
    }
    chooseAvailabilityScript->SetClubAvailability(ClubAvailability::OpenToAll);
    SetLocation(Location::Local);
    nameOrIdText.SetText("");
    // Asks for the same clubs that the controls were just set to show: open ones in the player's
    // country.
    LoadClubs(ClubQuery::First(PlayerProfileManager::instance->Country()));
}

void ClubListScript::OnDestroyed() {
    // Cancelling `loading` alone would leave the fetch running, as it is a task of its own.
    StopLoading();
}

void ClubListScript::SetLocation(Location chosen) {
    location = chosen;
    localityButton.Set("worldwide", location == Location::Global);
    localityButton.SetText(ClubScript::GetLocalityString(location));
}

void ClubListScript::FilterClubs() {
    LoadClubs(ClubQuery::Filtered(chooseAvailabilityScript->Availability(), location,
                                  PlayerProfileManager::instance->Country(),
                                  Trimmed(nameOrIdText.GetText())));
}

void ClubListScript::LoadClubs(std::string query) {
    StopLoading();
    // The query moves into the coroutine's own parameter, so it does not depend on this call's
    // string once Fetch is waiting.
    loading = Fetch(std::move(query));
}

// The waiter first, so that it does not take the stopped fetch for a failed one.
void ClubListScript::StopLoading() {
    loading.Cancel();
    fetching.Cancel();
}

Task<> ClubListScript::Fetch(std::string query) {
    clubs.clear();
    loadingScreen.SetActive(true);
    fetching = ClubQuery::FetchDataFromCloudFunction(std::move(query));
    // A copy of the handle, so that the checks below concern this fetch even if the member is
    // given another.
    const auto fetch = fetching;
    co_await fetch.Settled();
    // On failure the list stays as cleared above, so UpdateHolders gets no clubs and no old rows
    // remain under the failure notice.
    if (fetch.Failed()) {
        Log::Error("Failed to load clubs: {}", fetch.ErrorMessage());
    } else {
        clubs = fetch.Result();
    }
    UpdateHolders();
    failure.SetActive(fetch.Failed());
    // An empty list has two causes, and they must not share a notice: a failed fetch shows
    // `failure`, while an answer with 0 clubs shows this one.
    noClubsMatchingCriteria.SetActive(!fetch.Failed() && clubs.empty());
    loadingScreen.SetActive(false);
}

void ClubListScript::UpdateHolders() {
    FillRows(holders, "ClubRow", grid, clubs,
             [](ClubInClubList& row, const auto& club) { row.SetClubFirebasePart(club); });
    // The rows now hold other clubs, so the old scroll position means nothing.
    grid.ScrollTo(0);
}

}  // namespace

REGISTER_COMPONENT(ClubListScript);

}  // namespace game
