#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/fresh_start.h"

namespace {

// Every test begins in the world that the process began in, whatever ran before it: a flag
// that an earlier test set, or a clock that it moved, would otherwise make the result depend on
// the order, which `--gtest_shuffle` changes.
class StartEachTestAfresh : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::FreshStart::Everything(); }

    // What the test, or the code that it ran, took and never gave back fails it, rather than
    // being put back unseen.
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& held : engine::GivenBack::LeftHeld()) {
            ADD_FAILURE() << "Left held at the end of the test: " << held;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new StartEachTestAfresh);
    return RUN_ALL_TESTS();
}
