#include "engine/base/fresh_start.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

int reads = 0;

TEST(FreshStart, AReadValueIsKeptUntilTheNextFreshStart) {
    static const FreshlyRead<int> value([] { return ++reads; });
    reads = 0;
    FreshStart::Everything();
    EXPECT_EQ(value.Get(), 1);
    EXPECT_EQ(value.Get(), 1);
    FreshStart::Everything();
    EXPECT_EQ(value.Get(), 2);
}

}  // namespace
}  // namespace engine
