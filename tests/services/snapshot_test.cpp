/*
 * Checks how a snapshot orders, finds and converts the JSON it holds, and that push keys sort in
 * the order they were made.
 */
#include "services/database/snapshot.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "services/database/push_keys.h"
#include "services/service_error.h"

namespace services {
namespace {

using testing::ElementsAre;

Snapshot Of(std::string_view json, std::string orderedBy = {}) {
    return {"node", nlohmann::json::parse(json), std::move(orderedBy)};
}

std::vector<std::string> KeysOf(const Snapshot& snapshot) {
    std::vector<std::string> keys;
    for (const Snapshot& child : snapshot.Children()) {
        keys.push_back(child.Key());
    }
    return keys;
}

TEST(Snapshot, ChildrenComeInTheBackendsOrder) {
    // Keys that are whole numbers come first, by value, so 9 stands before 10. "07" is no such
    // number because of its leading zero, and is sorted as text with the rest, capitals before
    // small letters.
    EXPECT_THAT(KeysOf(Of(R"({"b":1,"10":1,"9":1,"07":1,"A":1})")),
                ElementsAre("9", "10", "07", "A", "b"));
    // The child without the field comes first, then the values ascend; b and d both have 3 and are
    // sorted by key.
    EXPECT_THAT(KeysOf(Of(R"({"a":{"MMR":20},"b":{"MMR":3},"c":{"x":1},"d":{"MMR":3}})", "MMR")),
                ElementsAre("c", "b", "d", "a"));
    EXPECT_THAT(KeysOf(Of("7")), ElementsAre());
}

TEST(Snapshot, AnArrayIsReadByKeyAndItsHolesAreNoChildren) {
    const Snapshot team = Of(R"([{"id":4},null,{"id":6}])");
    EXPECT_THAT(KeysOf(team), ElementsAre("0", "2"));
    EXPECT_EQ(team.ChildrenCount(), 2);
    // Empty parts of a path are skipped.
    EXPECT_EQ(team.Child("/2//id").Int(), 6);
    // A hole, indexes outside the array, a key that is no index and a path below a plain value all
    // count as missing and give the fallback.
    for (const char* missing : {"1", "3", "-1", "x", "0/id/deeper"}) {
        EXPECT_EQ(team.Child(missing).Int(-9), -9) << missing;
    }
}

TEST(Snapshot, ConvertsWhatItCanAndRefusesTheRest) {
    EXPECT_TRUE(Of(R"("True")").Bool());
    EXPECT_EQ(Of(R"("12")").Int(), 12);
    EXPECT_EQ(Of("2.5").Int(), 2);
    // This is 2^53 + 1, which a double cannot hold, so the number must not pass through one on its
    // way.
    EXPECT_EQ(Of("9007199254740993").Int64(), 9'007'199'254'740'993);
    EXPECT_THROW(Of(R"("maybe")").Bool(), ServiceError);
    EXPECT_THROW(Of("3000000000").Int(), ServiceError);
    // Both ends of the 32-bit range are accepted and give the same limit with either sign, while
    // 3000000000 is refused above.
    EXPECT_EQ(Of("2147483647").Int(), Snapshot::INT_LIMIT);
    EXPECT_EQ(Of("-2147483648").Int(), -Snapshot::INT_LIMIT);
    for (const char* json : {"1e300", R"("nan")", R"("")", R"({"a":1})"}) {
        EXPECT_THROW(Of(json).Int64(), ServiceError) << json;
    }
}

TEST(PushKeys, AscendWhenTheClockStandsOrGoesBackAndDifferBetweenClients) {
    PushKeys keys;
    std::string previous;
    for (int index = 0; index < 10'000; ++index) {
        // The clock stands at 5000 for 9000 keys and then falls back to 4000, while the client's
        // name keeps changing. Each key still has to be greater than the one before.
        const std::string key = keys.Next(index < 9000 ? 5000 : 4000, std::to_string(index % 3));
        ASSERT_GT(key, previous);
        previous = key;
    }
    EXPECT_NE(PushKeys().Next(5000, "one"), PushKeys().Next(5000, "other"));
}

}  // namespace
}  // namespace services
