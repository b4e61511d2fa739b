#include "engine/data/data_node.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/errors.h"

namespace engine {
namespace {

TEST(DataFiles, AWrongEntryIsReportedWithItsFileAndKey) {
    const DataNode goon =
        DataNode::Parse(R"({"goons": [{"id": 1.5, "tint": "red", "type": "Chef"}]})",
                        "goons.json")["goons"]
            .Items()[0];
    constexpr std::string_view TYPES[] = {"Manager", "Brawler"};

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
    EXPECT_EQ(goon.Int("level", 3), 3);
}

}  // namespace
}  // namespace engine
