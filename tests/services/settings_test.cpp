/*
 * Checks the settings file in both directions: the defaults it is written with have to read back
 * as the table's defaults, and hand-written text has to give either its exact value or an error
 * that names the place.
 */
#include <regex>

#include "services/device_test.h"
#include "services/settings/settings_table.h"

namespace services {
namespace {

using SettingsTest = DeviceTest;

TEST_F(SettingsTest, TheWrittenFileGivesTheDefaultsAlsoWhenUncommented) {
    const std::filesystem::path file = folder / "config/settings.conf";
    // The first Load finds no file and writes one; the Load in the loop below reads it.
    SettingsFile::Load(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    // Uncomments just the lines where a word follows the # directly, which are the settings.
    // Explanations with a space after the # stay comments.
    const std::string uncommented =
        std::regex_replace(SettingsFile::CommentedDefaults(), std::regex("\n#(\\w)"), "\n$1");
    for (const SettingsFile& read :
         {SettingsFile::Load(file), SettingsFile::Parse(uncommented, "text")}) {
        for (const SettingDefinition& setting : SettingsTable()) {
            EXPECT_EQ(read.Text(setting.key), setting.defaultValue);
        }
    }
}

TEST_F(SettingsTest, AValueMayHoldAnyCharacter) {
    // The key ends at the first "=", so later ones belong to the value, as does the #. Spaces
    // around the value and the line end are dropped.
    const auto read = SettingsFile::Parse("  reports.webhook =  https://h/x?a=b#c \r\n", "file");
    EXPECT_EQ(read.Text("reports.webhook"), "https://h/x?a=b#c");
}

TEST_F(SettingsTest, AMistakeIsNamedWithItsLineAndKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nserver = localhost", "file:2: the setting \"server\" must be a ws://"},
        {"adverts.consent = yes", "file:1: the setting \"adverts.consent\" must be ask"},
        {"functions.address =", "file:1: the setting \"functions.address\" must be"},
        {"sever = ws://host", "file:1: there is no setting \"sever\""},
        {"server", "file:1: expected \"key = value\""},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT(
            [&] { SettingsFile::Parse(mistake.first, "file"); },
            testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(mistake.second)));
    }
}

}  // namespace
}  // namespace services
