/*
 * Shows the ranked clubs of a country or of the world, with the own club in a row of its own.
 * Enabling the screen loads both lists if a new ranking was published or nothing is held. The load
 * refreshes the own club first, since its country code picks the local list and its record
 * replaces its entry in either list. Switching between the lists redraws from what is held,
 * without another read.
 */
#include "game/cloud/gateway/paths.h"
#include "game/cloud/gateway/reads.h"
#include "game/clubs/directory/club_in_club_list.h"
#include "game/clubs/views/your_club.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/text/strings.h"
#include "game/goons/lists/row_pool.h"

namespace game {
namespace {

using Clubs = std::vector<ClubFirebasePart>;

// The clubs that a published list names, the best by today's rating first. A list that can't be
// read is empty, an entry that names no club is passed over, and a club that can't be read fails
// the task.
Task<Clubs> ReadList(DatabasePath path, ClubFirebasePart ownClub) {
    Clubs clubs;
    const auto list = path.Read();
    co_await list.Settled();
    if (list.Failed()) {
        co_return clubs;
    }
    std::vector<Task<std::optional<ClubFirebasePart>>> reads;
    for (const services::Snapshot& entry : list.Result().Child("list").Children()) {
        const std::int64_t id = RealtimeSaveManager::Int64Or(entry, 0);
        // The own club was loaded just before, so its record is used without a second read. An
        // empty name means that there is no such record, and the club is then read like the
        // others.
        if (id == ownClub.clubId && !ownClub.clubName.empty()) {
            clubs.push_back(ownClub);
        } else if (id > 0) {
            reads.push_back(RealtimeSaveManager::ReadLiveClub(id));
        }
    }
    // Awaited after all the reads have been collected, so that they needn't wait for one another.
    // A read that yields no club is left out.
    for (const auto& read : reads) {
        if (const auto club = co_await read) {
            clubs.push_back(*club);
        }
    }
    // Clubs of equal rating keep their order. The own club was added before any club that had to
    // be read, so it comes first among its equals: with A and the own club both at 50, the own
    // club leads.
    std::ranges::stable_sort(clubs, std::greater(), &ClubFirebasePart::clubRating);
    co_return clubs;
}

void ShowRanked(ClubInClubList& row, const ClubFirebasePart& club, int rank) {
    row.SetClubFirebasePart(club);
    row.Self().Set("rank", rank);
    row.Self().Set("own", club.clubId == PlayerProfileManager::instance->ClubId());
}

// The best clubs of the own club's country and of the world, with the own club pinned below them.
class ClubRankListsScript : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;

    Task<> LoadLeaderboards();
    void UpdateLocalSelected(bool local);
    void UpdateHolders();

    Clubs clubsLocal;
    Clubs clubsGlobal;
    std::vector<Handle<ClubInClubList>> holders;
    bool localSelected = true;
    std::int64_t lastUpdateTimestamp = 0;  // Of the lists that are shown.
    Task<> loading;

    Handle<ClubInClubList> yourClubInRankLists = FindComponent<ClubInClubList>("yourClubRow");
    ScrollView grid = Find<ScrollView>("grid");
    Text updateTimerText = Find<Text>("updateTimerText");
    Object loadingScreen = Find("loadingScreen");
    Object emptyNotice = Find("emptyNotice");
    Object failure = Find("ranksFailed");
};

void ClubRankListsScript::OnCreated() {
    Find<Button>("localButton").OnClick(this, [this] { UpdateLocalSelected(true); });
    Find<Button>("globalButton").OnClick(this, [this] { UpdateLocalSelected(false); });
    Find<Button>("retryButton").OnClick(this, [this] { OnEnabled(); });
    // Another club may be of another country.
    PlayerProfileManager::instance->OnClubIdSet.Add(this, [this] {
        loading.Cancel();
        // An empty global list makes the next OnEnabled load again, even if the timestamp has not
        // changed.
        clubsGlobal.clear();
    });
}

void ClubRankListsScript::OnEnabled() {
    if (lastUpdateTimestamp != TimeManager::instance->rankListsUpdateTimerTimestamp ||
        clubsGlobal.empty()) {
        loading.Cancel();
        loading = LoadLeaderboards();
    }
}

void ClubRankListsScript::OnStart() {
    Repeat(0, 1, [this] {
        updateTimerText.Set(Strings::UpdatesIn() + ": " +
                            TimeManager::instance->RankListsUpdateTimer());
    });
}

Task<> ClubRankListsScript::LoadLeaderboards() {
    // Taken before the waits: if a new ranking is published during the load, the stored value is
    // already out of date and the next OnEnabled loads again.
    const std::int64_t published = TimeManager::instance->rankListsUpdateTimerTimestamp;
    loadingScreen.SetActive(true);
    // New lists come with new ranks in the own club's record.
    co_await YourClub::instance->LoadClub();

    const ClubFirebasePart ownClub = YourClub::instance->clubFirebasePart;
    const auto global = ReadList(RealtimeSaveManager::rankListsClubsGlobalPath, ownClub);
    const auto local =
        ReadList(RealtimeSaveManager::rankListsPath / "clubs" / ownClub.countryCode, ownClub);
    co_await WhenAll(global, local);

    const bool failed = global.Failed() || local.Failed();
    // One failed list empties both, so the screen never mixes a loaded list with a failed one, and
    // the empty global list lets the retry button, which calls OnEnabled, load again.
    clubsGlobal = failed ? Clubs() : global.Result();
    clubsLocal = failed ? Clubs() : local.Result();
    lastUpdateTimestamp = published;
    // Set before UpdateHolders, which reads it to keep the notice of an empty list hidden after a
    // failure.
    failure.SetActive(failed);
    UpdateHolders();
    loadingScreen.SetActive(false);
}

void ClubRankListsScript::UpdateLocalSelected(bool local) {
    localSelected = local;
    Self().Set("localSelected", local);
    UpdateHolders();
}

void ClubRankListsScript::UpdateHolders() {
    const Clubs& clubs = localSelected ? clubsLocal : clubsGlobal;
    int place = 0;
    FillRows(holders, "ClubRow", grid, clubs,
             [&place](ClubInClubList& row, const auto& club) { ShowRanked(row, club, ++place); });
    grid.ScrollTo(0);
    emptyNotice.SetActive(clubs.empty() && !failure.IsActive());

    const ClubFirebasePart& ownClub = YourClub::instance->clubFirebasePart;
    // The rank comes from the club's own record and not from its place in the list, since the club
    // may not be in the list at all.
    ShowRanked(*yourClubInRankLists, ownClub,
               localSelected ? ownClub.localRank : ownClub.globalRank);
}

}  // namespace

REGISTER_COMPONENT(ClubRankListsScript);

}  // namespace game
