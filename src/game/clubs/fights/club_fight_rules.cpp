/*
 * Works out the stadium's neighbours, the winner by shares, the opponents on offer and the two
 * sides' colours from what the caller passes in. Nothing is kept between calls: the tables are
 * constant, and the dice come from the caller. The connector table serves both the drawing of
 * paths and the test of whether a stand can be attacked, so the two agree.
 */
#include "game/clubs/fights/club_fight_rules.h"

#include <algorithm>

#include "game/clubs/emblem/emblem_rules.h"

namespace game::ClubFightRules {
namespace {

// Each path is listed once, from the lower place to the higher, so a search for neighbours has to
// look at both ends: stand 4 has 1, 5 and 7.
constexpr Connector CONNECTORS[] = {
    {0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}, {1, 4}, {2, 5},  {3, 6},  {4, 5},
    {5, 6}, {4, 7}, {5, 8}, {6, 9}, {7, 8}, {8, 9}, {7, 10}, {8, 10}, {9, 10},
};

constexpr std::array<std::string_view, STAND_COUNT> STAND_NAMES = {
    "NORTH MAIN STAND",    "NORTH WEST STAND", "NORTH CENTRAL STAND", "NORTH EAST STAND",
    "WEST STAND",          "CENTRAL STAND",    "EAST STAND",          "SOUTH WEST STAND",
    "SOUTH CENTRAL STAND", "SOUTH EAST STAND", "SOUTH MAIN STAND",
};

constexpr engine::Color CLUB_1_COLOR{0.91f, 0.06f, 0.10f};
constexpr engine::Color CLUB_2_COLOR{0, 0.68f, 0.94f};

// Neighbours in the palette are shades of one colour.
constexpr int MIN_PALETTE_DISTANCE = 2;

}  // namespace

std::span<const Connector> Connectors() {
    return CONNECTORS;
}

std::string_view GetStandName(int place) {
    return STAND_NAMES.at(place);
}

bool IsConnected(std::span<const ClubFightNode> stands, int place) {
    return std::ranges::any_of(CONNECTORS, [&](Connector path) {
        return (path.from == place && stands[path.to].IsYours()) ||
               (path.to == place && stands[path.from].IsYours());
    });
}

ClubFightResult ResultByPossession(std::span<const ClubFightNode> stands) {
    int club1Lead = 0;
    for (const ClubFightNode& stand : stands) {
        club1Lead += stand.Stored().club1Possession - stand.Club2Possession();
    }
    if (club1Lead == 0) {
        return ClubFightResult::Draw;
    }
    return club1Lead > 0 ? ClubFightResult::Club1Won : ClubFightResult::Club2Won;
}

std::vector<User> MatchedPlayers(std::vector<User> roster, engine::Random& random) {
    if (roster.empty()) {
        return {};
    }
    std::ranges::stable_sort(roster, {}, &User::MMR);
    const int count = std::ssize(roster);
    // Rounded up, so that three slices cover the whole roster: 10 players give slices starting at
    // 8, 4 and 0, the top one holding two. With 4 players the slices start at 2 and 0, and the
    // first two picks both draw from the upper one, so a player can come up twice.
    const int third = (count + 2) / 3;

    // In a tiny club the upper thirds are empty, and the highest one with players stands in.
    const int highestStart = (count - 1) / third * third;
    std::vector<User> matched;
    for (const int start : {2 * third, third, 0}) {
        const int first = std::min(start, highestStart);
        matched.push_back(roster[random.Int(first, std::min(first + third, count))]);
    }
    return matched;
}

SideColors PickColors(const ClubEmblemIndexes& yours, const ClubEmblemIndexes& opponents,
                      bool yourClubIsClub1) {
    const int yourIndex = Emblem::Drawable(yours).quinaryColorIdx;
    const int theirIndex = Emblem::Drawable(opponents).quinaryColorIdx;
    // Indexes 4 and 5 fall back to the fixed pair, 4 and 6 keep their own. The fixed pair goes by
    // club number, so both clubs' players see a club in the same colour.
    if (std::abs(yourIndex - theirIndex) >= MIN_PALETTE_DISTANCE) {
        return {Emblem::PaletteColor(yourIndex), Emblem::PaletteColor(theirIndex)};
    }
    return yourClubIsClub1 ? SideColors{CLUB_1_COLOR, CLUB_2_COLOR}
                           : SideColors{CLUB_2_COLOR, CLUB_1_COLOR};
}

}  // namespace game::ClubFightRules
