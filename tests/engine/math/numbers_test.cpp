/*
 * Checks rounding, conversion and number text at their edges, seeded random draws, and a
 * point-in-polygon test, all against fixed expected values.
 */
#include "engine/math/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "engine/math/geometry.h"
#include "engine/math/random.h"

namespace engine {
namespace {

TEST(Numbers, HalvesGoToEvenAndConversionsNeverOverflow) {
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(-3.5), -4);
    EXPECT_EQ(Round(0.125, 2), 0.12);
    // Scaling by 100 to round would overflow to infinity, so a value this large has to come back
    // unchanged.
    EXPECT_EQ(Round(1e308, 2), 1e308);
    EXPECT_EQ(ToInt(-1.9), -1);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(RoundToInt(1e30), INT_MAX);
    EXPECT_EQ(ToInt64(-INFINITY), INT64_MIN);
    // This is 2 to the 63rd, one more than INT64_MAX, and must be clamped.
    EXPECT_EQ(ToInt64(9223372036854775808.0), INT64_MAX);
}

TEST(Numbers, ReadAsAPlayerExpects) {
    // Here halves go away from zero, unlike in Round: 2.5 gives 3. The double nearest 1.005 lies
    // just below it, yet the text must be 1.01.
    const std::pair<std::string, std::string> cases[] = {
        {ToText(7.0f), "7"},
        {ToText(0.1f), "0.1"},
        {ToFixedText(1.005, 2), "1.01"},
        {ToFixedText(99.996f, 2), "100.00"},
        {ToFixedText(2.5, 0), "3"},
        {ToFixedText(-0.004, 2), "0.00"},
        {ToFixedText(-1.25, 1), "-1.3"},
        {ToTrimmedText(1.5), "1.5"},
        {ToTrimmedText(100.001), "100"},
        {ToTrimmedText(1200.0, 0), "1200"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    EXPECT_EQ(ParseInteger("180000000000001"), 180000000000001);
    EXPECT_FALSE(ParseInteger("12x"));
    EXPECT_FALSE(ParseNumber("nan"));
}

TEST(Chance, RepeatsFromItsSeedAndCoversItsRange) {
    Random random(7);
    Random twin(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int draw = random.Int(-2, 2);
        ASSERT_EQ(draw, twin.Int(-2, 2));
        seen.insert(draw);
    }
    // The upper bound is left out, unless both bounds are equal.
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(random.Int(5, 5), 5);
}

TEST(Polygons, TheNotchOfAConcaveOneIsOutside) {
    const Vec2 arrow[] = {{0, 0}, {2, 1}, {4, 0}, {2, 4}};
    EXPECT_TRUE(PolygonContains(arrow, {2, 2}));
    // Within the bounds, but below the notch at (2, 1).
    EXPECT_FALSE(PolygonContains(arrow, {2, 0.5f}));
    EXPECT_FALSE(PolygonContains(arrow, {0.5f, 3}));
    EXPECT_EQ(BoundsOf(arrow), (Rect{0, 0, 4, 4}));
}

}  // namespace
}  // namespace engine
