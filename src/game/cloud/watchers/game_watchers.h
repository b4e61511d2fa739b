#pragma once

#include <cstdint>
#include <string>

#include "game/prelude.h"

namespace game {

// These three send the player back through the login scene; the next load shows the reason.
struct MaintenanceChecker : Lifetime {
    MaintenanceChecker();
};

struct VersionChecker : Lifetime {
    VersionChecker();
};

struct BanChecker : Lifetime {
    BanChecker();
};

// Keeps the clock told of when the rank lists were last built.
class RankListsUpdateTimerListener : Lifetime {
public:
    RankListsUpdateTimerListener();

    void Apply() const;

private:
    std::int64_t lastUpdate = 0;
};

// Brings into the running game what other players do to the player's club id and role.
class ClubIdChecker : public Lifetime {
public:
    ClubIdChecker();

private:
    Task<> Settle();

    Task<> settling;
};

// The database watchers of the signed-in player. They outlive scenes and reloads.
class GameWatchers {
public:
    // Called at the end of every load. Starts them anew only for a different player.
    static void Start();

private:
    std::string playerId;
    MaintenanceChecker maintenance;
    VersionChecker version;
    BanChecker ban;
    RankListsUpdateTimerListener rankLists;
    ClubIdChecker club;
};

}  // namespace game
