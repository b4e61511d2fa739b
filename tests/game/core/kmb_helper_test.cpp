/*
 * Pins how KMBHelper shortens amounts to text, and how it compares two such texts without going
 * back to the amounts.
 */
#include "game/core/text/kmb_helper.h"

#include <limits>

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(KMBHelper, AbbreviatesBalancesDownAndPricesUp) {
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    // Below 1000 the direction has no effect and halves go to the even number. Above, the suffix
    // is chosen before rounding, so 999,999 goes up to 1000K, not 1M. Infinity reads as the
    // largest double, about 1.7976e308; negative amounts get no suffix and stop at the smallest
    // 32-bit int.
    const struct {
        double amount;
        std::string down;
        std::string up;
    } cases[] = {
        {0.5, "0", "0"},
        {2.5, "2", "2"},
        {9.5, "10", "10"},
        {999.5, "1000", "1000"},
        {-5000, "-5000", "-5000"},
        {1000, "1K", "1K"},
        {1234, "1.23K", "1.24K"},
        {1050, "1.04K", "1.05K"},
        {1200, "1.2K", "1.21K"},
        {100'000, "100K", "100K"},
        {999'999, "999.99K", "1000K"},
        {1e6, "1M", "1M"},
        {1e15, "1AA", "1AA"},
        {1e18, "1AB", "1AB"},
        {2.5e21, "2.5AC", "2.5AC"},
        {5e93, "5BA", "5BA"},
        {INFINITE, "179.76DT", "179.77DT"},
        {-INFINITE, "-2147483648", "-2147483648"},
        {std::numeric_limits<double>::quiet_NaN(), "0", "0"},
    };
    for (const auto& [amount, down, up] : cases) {
        EXPECT_EQ(KMBHelper::Create(amount, true), down) << amount;
        EXPECT_EQ(KMBHelper::Create(amount, false), up) << amount;
    }
}

TEST(KMBHelper, OrdersTextsByTheirWholeSuffixFirst) {
    const std::vector<std::string> ascending = {"-5",   "999",  "1000", "1K",  "1.5K", "1000K",
                                                "1.2M", "1.3M", "2B",   "1T",  "1AA",  "3AB",
                                                "1AC",  "1AE",  "1BA",  "1BB", "5BB",  "1BK"};
    for (size_t i = 0; i < ascending.size(); ++i) {
        for (size_t j = 0; j < ascending.size(); ++j) {
            // Compare means "at least", so equal texts pass. The number counts only between equal
            // suffixes: 1000K is below 1.2M, and 5BB below 1BK.
            EXPECT_EQ(KMBHelper::Compare(ascending[i], ascending[j]), i >= j)
                << ascending[i] << " against " << ascending[j];
        }
    }
}

TEST(KMBHelper, ABlankTextAffordsNothing) {
    // A blank on either side gives false, so a blank price is not free.
    EXPECT_FALSE(KMBHelper::Compare("", "0"));
    EXPECT_FALSE(KMBHelper::Compare("5K", " "));
}

}  // namespace
}  // namespace game
