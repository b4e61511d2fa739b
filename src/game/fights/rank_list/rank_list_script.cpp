/*
 * Loads two ranked lists of players, one for the player's country and one for the world, and shows
 * the selected one in rows. LoadLeaderboards runs whenever the screen is enabled, and reads both
 * lists again unless the loaded pair is whole and belongs to the current ranking timestamp.
 * ReadLeaderboard turns a stored list of ids into parsed and sorted users, and UpdateHolders draws
 * them, both after a load and after a tap on a tab. Such a tap therefore changes localSelected and
 * redraws from memory, without a read.
 */
#include "game/cloud/gateway/paths.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/telemetry/exception_manager.h"
#include "game/core/text/strings.h"
#include "game/fights/rank_list/rank_list_player_script.h"
#include "game/goons/lists/row_pool.h"

namespace game {
namespace {

using services::Snapshot;

constexpr int LAST_RANK_THAT_IS_FOLLOWED = 19;

struct Leaderboard {
    std::vector<User> users;  // The ranked ones, best first.
    bool complete = false;    // No read failed.
};

int RankOf(const User& user, bool local) {
    return local ? user.localRank : user.globalRank;
}

// An unreadable profile is reported and left out. The caller does not mark the board incomplete
// for it, so it alone causes no new load at the next opening.
std::optional<User> ParseProfile(const Snapshot& profile, bool local) {
    try {
        User user = FromJson<User>(profile.RawJson(), BadValue::Throw);
        // The id is the key that the profile is stored under, so it is set after parsing and
        // replaces whatever the JSON gave.
        user.firebaseId = profile.Key();
        return user;
    } catch (const std::exception&) {
        const std::string country = "\n\ncountry id: " + PlayerProfileManager::instance->Country();
        ExceptionManager::SendPurpleError(
            local ? "Failed to load a player in the local player rank list"
                  : "Failed to load a player in the global player rank list",
            "player id: " + profile.Key() + (local ? country : ""));
        return std::nullopt;
    }
}

}  // namespace

// The best players of the player's country and of the world, with the player's own row pinned.
class RankListScript : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override;
    void OnEnabled() override;

    Task<> LoadLeaderboards();
    Task<Leaderboard> ReadLeaderboard(bool local);

    void UpdateLocalSelected(bool local);
    void UpdateHolders();
    void UpdateTimerText() const;

    Leaderboard usersLocal;
    Leaderboard usersGlobal;
    std::int64_t lastUpdateTimestamp = 0;  // When the loaded lists were ranked.
    bool localSelected = true;
    std::vector<Handle<RankListPlayerScript>> holders;

    Object loadingScreen = Find("loadingScreen");
    Object emptyText = Find("emptyText");
    Text updateTimerText = Find<Text>("updateTimerText");
    ScrollView grid = Find<ScrollView>("grid");
    Object yourSpot = Find("yourSpot");
    Handle<RankListPlayerScript> you = FindComponent<RankListPlayerScript>("youInRankList");
};

REGISTER_COMPONENT(RankListScript);

void RankListScript::OnCreated() {
    Find<Button>("localButton").OnClick(this, [this] { UpdateLocalSelected(true); });
    Find<Button>("globalButton").OnClick(this, [this] { UpdateLocalSelected(false); });
    TimeManager::instance->TickEverySecond.Add(this, [this] { UpdateTimerText(); });
    // Fills the label at once, so that it does not wait for the first tick.
    UpdateTimerText();
}

void RankListScript::OnEnabled() {
    AnalyticsManager::SendGoogleAnalytics("playerRankListOpened");
    Run(LoadLeaderboards());
}

Task<> RankListScript::LoadLeaderboards() {
    // Taken before the reads are awaited. If the timestamp moves on meanwhile, the older one is
    // kept with the lists, and the next opening loads them again.
    const std::int64_t latest = TimeManager::instance->rankListsUpdateTimerTimestamp;
    // An empty local list can count as loaded, but an empty global one is always read again.
    const bool whole = usersGlobal.complete && usersLocal.complete && !usersGlobal.users.empty();
    if (whole && lastUpdateTimestamp == latest) {
        co_return;
    }
    loadingScreen.SetActive(true);
    usersLocal = {};
    usersGlobal = co_await ReadLeaderboard(false);
    usersLocal = co_await ReadLeaderboard(true);
    lastUpdateTimestamp = latest;
    UpdateHolders();
    loadingScreen.SetActive(false);
}

Task<Leaderboard> RankListScript::ReadLeaderboard(bool local) {
    // A copy, so that the id and the country stay the same across the awaits below.
    const User player = PlayerProfileManager::instance->ThisUser();
    const std::string scope = local ? player.country : "global";
    const auto ids = (RealtimeSaveManager::rankListsPath / "players" / scope).Read();
    co_await ids.Settled();
    if (ids.Failed()) {
        // This board has complete set to false, so the next opening tries again.
        co_return Leaderboard{};
    }

    Leaderboard board{.users = {}, .complete = true};
    std::vector<Task<Snapshot>> reads;
    for (const Snapshot& id : ids.Result().Child("list").Children()) {
        if (id.Text() == player.firebaseId) {
            // The player's own entry needs no read. It goes in ahead of all the others, so the
            // stable sort below leaves the player first among equal ranks.
            board.users.push_back(player);
        } else {
            reads.push_back((RealtimeSaveManager::userProfilesPath / id.Text()).Read());
        }
    }
    for (const Task<Snapshot>& read : reads) {
        co_await read.Settled();
        if (read.Failed()) {
            // One failed read costs only that player's row for now: the rest are still shown, and
            // the incomplete board is loaded again at the next opening.
            board.complete = false;
        } else if (const std::optional<User> user = ParseProfile(read.Result(), local)) {
            board.users.push_back(*user);
        }
    }

    // A profile that is gone reads as one without a rank.
    const auto rank = [local](const User& user) { return RankOf(user, local); };
    std::erase_if(board.users, [&](const User& user) { return rank(user) <= 0; });
    std::ranges::stable_sort(board.users, {}, rank);
    co_return board;
}

void RankListScript::UpdateLocalSelected(bool local) {
    AudioController::PlaySound(Sound::DefaultClick);
    localSelected = local;
    Self().Set("localSelected", local);
    UpdateHolders();
    grid.ScrollTo(0);
}

void RankListScript::UpdateHolders() {
    const std::vector<User>& users = (localSelected ? usersLocal : usersGlobal).users;
    FillRows(holders, "RankListRow", grid, users, [this](auto& row, const User& user) {
        row.SetUser(user, RankOf(user, localSelected));
    });
    emptyText.SetActive(users.empty());

    // The pinned row shows the rank in the current profile, which may have changed since the list
    // was loaded.
    const User& player = PlayerProfileManager::instance->ThisUser();
    const int rank = RankOf(player, localSelected);
    const auto listed = std::ranges::find(users, player.firebaseId, &User::firebaseId);
    // A listed player of rank 19 gets their position in the list as youInList, counted from 0, and
    // yourSpot is hidden. Rank 20, or a player who is not in the list, gives -1 and shows
    // yourSpot.
    const bool follows = listed != users.end() && rank <= LAST_RANK_THAT_IS_FOLLOWED;
    you->SetUser(player, rank);
    you->Self().Set("youInList", follows ? static_cast<int>(listed - users.begin()) : -1);
    yourSpot.SetActive(!follows);
    yourSpot.SetAsLastSibling();
}

void RankListScript::UpdateTimerText() const {
    updateTimerText.Set(Strings::UpdatesIn() + ":\n" +
                        TimeManager::instance->RankListsUpdateTimer());
}

}  // namespace game
