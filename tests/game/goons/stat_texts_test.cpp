/*
 * Pins the exact strings, markup included, that the goon screens show for stats, names and counts,
 * at the values where the format changes.
 */
#include "game/goons/screens/stat_texts.h"

#include <gtest/gtest.h>

#include "game/goons/cards/card_texts.h"

namespace game {
namespace {

TEST(StatTexts, ShowWhatTheNextLevelAndTheItemsAdd) {
    // The lists are the stats now, at the next level and added by items. Where the next level
    // differs, 1225 is cut to 12.2; where it does not, 1234 keeps both decimals. The third stat is
    // not divided by 100.
    const auto texts = StatTexts({1225, 1234, 3, 30'000}, {1350, 1234, 3, 30'000}, {400, 0, 0, 50});
    EXPECT_EQ(texts[0], "12.2 <sprite=15> <color=#D5EE54>13.5</color> + 4");
    EXPECT_EQ(texts[1], "12.34");
    EXPECT_EQ(texts[2], "3");
    EXPECT_EQ(texts[3], "300 + 0.5");
}

TEST(StatTexts, LongNamesAreCutByCharactersNotBytes) {
    EXPECT_EQ(ShortenedName("Éamonn the Eternally"), "Éamonn the Eternally");
    // Twenty characters fit, even as 21 bytes of UTF-8; a name of 21 keeps its first 19 and ends
    // in a dot.
    EXPECT_EQ(ShortenedName("Éamonn the Eternally!"), "Éamonn the Eternall.");
}

TEST(StatTexts, CountsStopWhereTheirBadgesAreFull) {
    EXPECT_EQ(CopiesText(1), "");
    EXPECT_EQ(CopiesText(10), "X<size=36>10");
    EXPECT_EQ(CopiesText(11), "X9+");
    EXPECT_EQ(DuplicatesText(99), "<size=30>X</size>99");
    EXPECT_EQ(DuplicatesText(100), "<size=30>X</size>99+");
}

}  // namespace
}  // namespace game
