/*
 * Checks values that are read once per fresh start, and the report of what was still held.
 */
#include "engine/base/fresh_start.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

namespace engine {
namespace {

int reads = 0;
int held = 0;

// Returns an empty text if nothing was held; otherwise it resets the count and names it.
const GivenBack givenBack([] { return std::exchange(held, 0) == 0 ? "" : "the test's count"; });

TEST(FreshStart, AReadValueIsKeptUntilTheNextFreshStart) {
    static const FreshlyRead<int> value([] { return ++reads; });
    reads = 0;
    FreshStart::Everything();
    EXPECT_EQ(value.Get(), 1);
    EXPECT_EQ(value.Get(), 1);
    FreshStart::Everything();
    EXPECT_EQ(value.Get(), 2);
}

TEST(FreshStart, WhatIsLeftHeldIsNamedAndPutBack) {
    EXPECT_THAT(GivenBack::LeftHeld(), testing::IsEmpty());
    held = 2;
    FreshStart::Everything();
    // A fresh start leaves the count alone; asking LeftHeld is what puts it back.
    EXPECT_EQ(held, 2);
    EXPECT_THAT(GivenBack::LeftHeld(), testing::ElementsAre("the test's count"));
    EXPECT_EQ(held, 0);
    EXPECT_THAT(GivenBack::LeftHeld(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
