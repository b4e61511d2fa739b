/*
 * Reads JSON through DataNode and checks two kinds of report: an error that names the file and key
 * of a wrong entry, and a list of the keys that no reader asked for. The second needs RecordReads
 * before the file is parsed, and FreshStart ends the record.
 */
#include "engine/data/data_node.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/errors.h"
#include "engine/base/fresh_start.h"

namespace engine {
namespace {

TEST(DataFiles, AWrongEntryIsReportedWithItsFileAndKey) {
    const DataNode goon =
        DataNode::Parse(R"({"goons": [{"id": 1.5, "tint": "red", "type": "Chef"}]})",
                        "goons.json")["goons"]
            .Items()[0];
    constexpr std::string_view TYPES[] = {"Manager", "Brawler"};

    // The reads are wrapped in functions so that each throws inside the matcher below and not
    // while the table is built.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { goon["id"].Int(); }, "goons.json: goons[0].id: expected a whole number"},
        {[&] { goon["name"]; }, "goons.json: goons[0]: \"name\" is missing"},
        {[&] { goon["tint"].AsColor(); }, "goons[0].tint: \"red\" is not a colour"},
        {[&] { goon["type"].OneOf<int>(TYPES); },
         "goons[0].type: expected one of Manager, Brawler"},
        {[&] { goon.Int("type", 0); }, "goons[0].type: expected a whole number"},
        {[] { DataNode::Parse("{", "torn.json"); }, "torn.json: "},
    };
    for (const auto& [read, message] : cases) {
        EXPECT_THAT(read, testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
    }
    // The fallback stands in for a missing key only; for "type" above, which is there but is no
    // number, it does not hide the error.
    EXPECT_EQ(goon.Int("level", 3), 3);
}

TEST(DataFiles, AKeyThatNobodyReadsIsReportedWithItsFileAndKey) {
    constexpr std::string_view SHOP = R"({"price": 3, "prise": 4, "extra": {"deep": 1},
                                          "rows": [{"a": 1, "b": {"c": 2}}, {"a": 2}]})";
    // What was loaded before the record began is not in it, as the game keeps none.
    const DataNode earlier = DataNode::Parse(SHOP, "unread.json");
    EXPECT_THROW(DataNode::UnreadKeys("unread.json"), Error);
    DataNode::RecordReads();
    // This node was parsed before the record began, so reading it does not make the file count as
    // loaded.
    earlier["rows"];
    EXPECT_THAT(DataNode::UnreadKeys("unread.json"),
                testing::ElementsAre("unread.json, never loaded"));

    const DataNode shop = DataNode::Parse(SHOP, "unread.json");
    shop["price"].Int();
    // Asking whether a key is there does not count as reading it, so "prise" is still reported.
    EXPECT_TRUE(shop.Has("prise"));
    for (const DataNode& row : shop["rows"].Items()) {
        row["a"].Int();
    }
    // A branch that nobody opened is named once at its top, as "extra" and not "extra.deep". The
    // list is in the order of the names, not of the file.
    EXPECT_THAT(
        DataNode::UnreadKeys("unread.json"),
        testing::ElementsAre("unread.json: extra", "unread.json: prise", "unread.json: rows[0].b"));

    // What another reader of the same file asks for counts too.
    const DataNode again = DataNode::Parse(SHOP, "unread.json");
    again["extra"]["deep"].Int();
    // A read with a fallback counts as well.
    again.Int("prise", 0);
    EXPECT_THAT(DataNode::UnreadKeys("unread.json"),
                testing::ElementsAre("unread.json: rows[0].b"));

    // The next world keeps no record until it asks for one, and then begins it empty.
    FreshStart::Everything();
    EXPECT_THROW(DataNode::UnreadKeys("unread.json"), Error);
    DataNode::RecordReads();
    // This node belongs to the record that was dropped, so the new one still knows of no load.
    again["rows"].Items()[0]["b"]["c"].Int();
    EXPECT_THAT(DataNode::UnreadKeys("unread.json"),
                testing::ElementsAre("unread.json, never loaded"));
}

}  // namespace
}  // namespace engine
