/*
 * Runs the backend's jobs on a database that the test fills by hand, then reads back what they
 * wrote. The ranking tests and the pairing test start a job by its name. The last test moves the
 * clock and calls Tick instead, so that the schedule decides what runs.
 */
#include "jobs/jobs.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/backend.h"
#include "backend/durations.h"

namespace {

using nlohmann::json;

class Jobs : public testing::Test {
protected:
    // The stored member count is 12 whatever `members` says. Pairing has to count the ClubMembers
    // records, or the club of nine below would be let in.
    void AddClub(std::int64_t id, double rating, int members) {
        backend.Set(fmt::format("Clubs/{}", id), {{"clubId", id},
                                                  {"clubRating", rating},
                                                  {"countryCode", "SE"},
                                                  {"clubMemberCount", 12}});
        for (int member = 0; member < members; ++member) {
            backend.Set(fmt::format("ClubMembers/{}/member{}", id, member), 3);
        }
    }

    // Follows the club's fight id to the fight itself, and gives null for a club that has none.
    json FightOf(std::int64_t club) {
        const json id = backend.Get(fmt::format("ClubFightIds/{}", club));
        return id.is_null() ? id : backend.Get("ClubFights/" + id.get<std::string>());
    }

    // Too big for 32 bits, so an id cut short on its way through a job would show.
    static constexpr std::int64_t BIG_ID = 176'761'440'012'345;

    std::int64_t now = 1'767'614'400'789;
    // The clock reads `now` through `this` at each call, so a test moves time by changing the
    // field. `now` is declared first so that it has its value before the backend is built.
    backend::Backend backend{{.clock = [this] { return now; }, .jobs = jobs::All()}};
};

TEST_F(Jobs, EveryPlayerIsRankedAndTheBestTwentyAreListed) {
    for (int i = 0; i < 25; ++i) {
        // Two neighbours share each rating: p22 and p23 both have 11, behind p24 with 12, and the
        // tie falls to the lower key. Odd numbers make twelve players from SE.
        backend.Set(fmt::format("UserProfiles/p{:02}", i),
                    {{"MMR", i / 2}, {"country", i % 2 ? "SE" : "RS"}});
    }
    backend.Set("UserProfiles/unrated", {{"username", "Nobby"}});
    backend.RunJob("rank-lists");

    const json world = backend.Get("RankLists/players/global/list");
    ASSERT_EQ(world.size(), 20);
    EXPECT_EQ(json({world[0], world[1], world[2]}), json({"p24", "p22", "p23"}));
    EXPECT_EQ(backend.Get("RankLists/players/SE/list").size(), 12);
    EXPECT_EQ(backend.Get("UserProfiles/p01/globalRank"), 25);
    EXPECT_EQ(backend.Get("UserProfiles/p01/localRank"), 12);
    // Without a rating the player comes last, after the 25 others, and without a country gets no
    // local rank.
    EXPECT_EQ(backend.Get("UserProfiles/unrated"),
              json({{"username", "Nobby"}, {"globalRank", 26}}));
    EXPECT_EQ(backend.Get("RankLists/lastUpdateTimestamp"), now);
}

TEST_F(Jobs, BadRecordsNeitherStopTheRankingNorSpoilIt) {
    // "sly" names as its country the key of the world list, which must not gain an entry or a
    // second list from it. "torn" has a rating that is no number, and "stray" is no record at all
    // and must stay as it is.
    backend.Set("UserProfiles", {{"honest", {{"MMR", 5}}},
                                 {"sly", {{"MMR", 1}, {"country", "global"}}},
                                 {"torn", {{"MMR", "lots"}}},
                                 {"stray", 7}});
    AddClub(BIG_ID, 10, 1);
    AddClub(7, 99, 1);
    backend.Set("Clubs/7/DELETED", " BY THE LEADER");
    // This club has no id of its own. Ranking must skip it and not write to a club 0.
    backend.Set("Clubs/8", {{"clubRating", 50}});
    backend.RunJob("rank-lists");

    EXPECT_EQ(backend.Get("RankLists/players"),
              json::parse(R"({"global": {"list": ["honest", "sly"]}})"));
    EXPECT_EQ(backend.Get("RankLists/clubs/SE/list"), json::array({BIG_ID}));
    EXPECT_EQ(backend.Get("RankLists/clubs/global/list"), json::array({BIG_ID}));
    EXPECT_EQ(backend.Get("Clubs/0"), nullptr);
    EXPECT_EQ(backend.Get("UserProfiles/stray"), 7);
}

TEST_F(Jobs, ClubsOfTenArePairedByRatingAndTheOddOneOutRests) {
    // Left to pair are BIG_ID (500), 20 (300) and 30 (100), as 40 has nine members and 50 is
    // deleted. The two best meet and 30 rests.
    AddClub(20, 300, 10);
    AddClub(BIG_ID, 500, 11);
    AddClub(30, 100, 10);
    AddClub(40, 900, 9);
    AddClub(50, 800, 10);
    backend.Set("Clubs/50/DELETED", " BY THE LEADER");
    backend.Set("ClubFightIds/30", "old");
    backend.Set("ClubFights/old/result", 1);
    backend.RunJob("pair-clubs");

    // The count of one also shows that the old fight is gone, and two ids show that club 30 no
    // longer points to it.
    ASSERT_EQ(backend.Get("ClubFights").size(), 1);
    EXPECT_EQ(backend.Get("ClubFightIds").size(), 2);
    const json fight = FightOf(20);
    EXPECT_EQ(fight, FightOf(BIG_ID));
    EXPECT_EQ(fight["club1Id"], BIG_ID);
    EXPECT_EQ(fight["startTimestamp"], 1'767'614'400'000);
    ASSERT_EQ(fight["nodes"].size(), 11);
    EXPECT_EQ(fight["nodes"][3],
              json({{"club1Possession", 100}, {"neutralPossession", 0}, {"nodeOwner", 1}}));
    EXPECT_EQ(fight["nodes"][6],
              json({{"club1Possession", 0}, {"neutralPossession", 100}, {"nodeOwner", 0}}));
    // Both shares are 0 where club 2 owns the node, since its own share is not stored.
    EXPECT_EQ(fight["nodes"][7],
              json({{"club1Possession", 0}, {"neutralPossession", 0}, {"nodeOwner", 2}}));
}

TEST_F(Jobs, RanksAreRenewedDailyAndFightsEverySecondDay) {
    AddClub(20, 1, 10);
    AddClub(30, 1, 10);
    // The first tick runs both jobs at once, as neither has run before.
    backend.Tick();
    const json first = backend.Get("ClubFightIds/20");
    EXPECT_EQ(FightOf(20)["club1Id"], 20);

    now += backend::DAY_MS;
    backend.Tick();
    EXPECT_EQ(backend.Get("RankLists/lastUpdateTimestamp"), now);
    // After one day the ranks are new but the fight id is the same; only the second day brings
    // another fight.
    EXPECT_EQ(backend.Get("ClubFightIds/20"), first);

    now += backend::DAY_MS;
    backend.Tick();
    EXPECT_NE(backend.Get("ClubFightIds/20"), first);
}

}  // namespace
