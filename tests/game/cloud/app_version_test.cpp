/*
 * Checks that versions are compared number by number, so 1.9 is older than 1.10.
 */
#include "game/cloud/load/app_version.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(AppVersion, ComparesAsDottedNumbers) {
    const std::pair<const char*, const char*> olderAndNewer[] = {
        {"1.9", "1.10"}, {"1.10", "2"}, {"1.2", "1.2.1"}, {"", "0.0.1"}, {"1.2-beta", "1.3"}};
    for (const auto& [older, newer] : olderAndNewer) {
        EXPECT_TRUE(IsOlderVersion(older, newer)) << older;
        EXPECT_FALSE(IsOlderVersion(newer, older)) << older;
    }
    // A missing part counts as zero, so neither of these is older.
    EXPECT_FALSE(IsOlderVersion("1.2", "1.2.0"));
}

}  // namespace
}  // namespace game
