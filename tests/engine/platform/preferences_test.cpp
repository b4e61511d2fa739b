/*
 * Writes preferences to a temporary file, opens it again as a restart would, then cuts the JSON
 * short to see the defaults come back.
 */
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

TEST(DevicePreferences, SurviveARestartAndADamagedFile) {
    const auto folder =
        std::filesystem::path(testing::TempDir()) / ("preferences-" + std::to_string(getpid()));
    const auto file = folder / "preferences.json";

    Preferences::Open(file);
    Preferences::SetInt("Music", 0);
    Preferences::SetText("Language", "EN");
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");

    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("Music", 1), 0);
    EXPECT_EQ(Preferences::GetText("Language"), "EN");
    // A stored text is not read as a number, so the fallback is given.
    EXPECT_EQ(Preferences::GetInt("Language", 4), 4);
    EXPECT_FALSE(Preferences::Has("gone"));

    std::ofstream(file) << "{\"Music\": ";
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("Music", 1), 1);

    // The store is static, so it leaves this file before the folder goes.
    Preferences::Open({});
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
