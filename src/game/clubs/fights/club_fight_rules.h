#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/random.h"
#include "game/cloud/records/user.h"
#include "game/clubs/fights/club_fight_node.h"

// A stand's place counts from the opponent's main stand (0) in rows of 1, 3, 3, 3 and 1 down to
// your own (10). The stadium looks the same from both ends.
namespace game::ClubFightRules {

constexpr int STAND_COUNT = 11;
constexpr int OPPONENTS_MAIN_STAND = 0;
constexpr int MIN_MEMBERS = 10;

// What beating each of the offered opponents is worth, the strongest first.
constexpr std::array CONTRIBUTIONS = {3, 2, 1};

struct Connector {
    int from;
    int to;
};

std::span<const Connector> Connectors();
std::string_view GetStandName(int place);

// A stand can only be attacked from a neighbour that your club holds.
bool IsConnected(std::span<const ClubFightNode> stands, int place);

// When time is up the larger sum of shares wins, whoever holds more stands.
ClubFightResult ResultByPossession(std::span<const ClubFightNode> stands);

// One player from each third of the ratings, the strongest first; none of an empty roster.
std::vector<User> MatchedPlayers(std::vector<User> roster, engine::Random& random);

struct SideColors {
    engine::Color yours;
    engine::Color opponents;
};

// The clubs' own colours, or red and blue when those are too alike.
SideColors PickColors(const ClubEmblemIndexes& yours, const ClubEmblemIndexes& opponents,
                      bool yourClubIsClub1);

}  // namespace game::ClubFightRules
