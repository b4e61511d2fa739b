/*
 * Runs the real text, colour, sprite, particle, reward and country data through the game's own
 * lookups and compares the results with the files under the asset root. The text table behind
 * Strings is shared by the whole process, so tests that compare texts call LanguageManager::Load
 * first and do not rely on what an earlier test left there. Picture names from the various sources
 * end in SpriteExists, while country flags are checked by the path that CountryData returns. Two
 * tests also scan source text through paths starting with ../src, so they need the source tree
 * next to the asset root.
 */
#include <filesystem>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/data/data_node.h"
#include "engine/platform/preferences.h"
#include "game/core/art/color_manager.h"
#include "game/core/art/country_data.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/content/content_helper.h"
#include "game/core/text/language_manager.h"
#include "game/core/text/strings.h"

namespace game {
namespace {

using engine::DataNode;

// Takes a name without the art/ folder and the extension: "a/b" is looked up as art/a/b.svg.
bool SpriteExists(const std::string& sprite) {
    return std::filesystem::exists(engine::Assets::Path("art/" + sprite + ".svg"));
}

TEST(Language, FallsBackToEnglishAsAWholeAndNeverKeyByKey) {
    // The last value would lead out of the language folder if it were joined into a file path
    // unchecked.
    for (const char* unlisted : {"XX", "en", "../data/core/colors"}) {
        engine::Preferences::SetText("Language", unlisted);
        EXPECT_EQ(LanguageManager::Load(), "EN");
    }
    // The stored preference outlives the loop, so it is removed here. The English table from the
    // last Load stays in place for the next check.
    engine::Preferences::Delete("Language");
    EXPECT_EQ(Strings::Claim(), "CLAIM");

    // Loading replaces the whole table: Claim, which was English a moment ago, turns blank instead
    // of keeping its old text. The table is left with this single key when the test ends.
    Strings::LoadFromJson(R"({"_in": "DANS"})");
    EXPECT_EQ(Strings::In(), "DANS");
    EXPECT_EQ(Strings::Claim(), "");
}

TEST(Language, EnglishHasEveryTextOfTheTable) {
    LanguageManager::Load();
    const std::string header = engine::Assets::Read("../src/game/core/text/strings.h");
    // Matches a quoted key alone in braces, such as {"claim"}, and captures the word between the
    // quotes.
    const std::regex entry(R"re(\{\s*"(\w+)"\})re");
    int entries = 0;
    for (std::sregex_iterator match(header.begin(), header.end(), entry), end; match != end;
         ++match) {
        const std::string key = (*match)[1];
        EXPECT_NE(Strings::Entry{key}(), "") << key;
        ++entries;
    }
    // The loop finds keys that the header names and EN.json lacks; equal counts also catch the
    // reverse, a key in EN.json that no entry uses. A key declared twice in the header would count
    // twice.
    EXPECT_EQ(entries, std::ssize(DataNode::Load("lang/EN.json").Keys()));
}

TEST(Content, EveryKindOfRewardHasANameAndPictures) {
    LanguageManager::Load();
    for (const auto& row : DataNode::Load("data/core/content.json").Items(36)) {
        const ContentType type = ContentHelper::ReadContentType(row["contentType"]);
        SCOPED_TRACE(row["contentType"].Text());
        const auto plain = ContentHelper::GetContentTypeAndBackgroundSprites(type);
        EXPECT_TRUE(SpriteExists(plain.sprite) && SpriteExists(plain.backgroundSprite));
        EXPECT_TRUE(
            SpriteExists(ContentHelper::GetContentTypeAndBackgroundSpritesWithRibbon(type).sprite));
        // SomethingsWrong is the text given for a type without a name, as the unknown type below
        // shows.
        EXPECT_NE(ContentHelper::GetContentTypeString(type, 1), Strings::SomethingsWrong());
    }
    const auto unknown = static_cast<ContentType>(99);
    EXPECT_EQ(ContentHelper::GetContentTypeAndBackgroundSprites(unknown).sprite, "");
    EXPECT_EQ(ContentHelper::GetContentTypeString(unknown, 1), Strings::SomethingsWrong());
}

TEST(Content, OnlyAnAmountOfOneIsSingular) {
    LanguageManager::Load();
    EXPECT_EQ(ContentHelper::GetContentTypeString(ContentType::Torches, 1), "TORCH");
    // Zero takes the plural, so the singular depends on exactly one and not on "less than two".
    EXPECT_EQ(ContentHelper::GetContentTypeString(ContentType::Torches, 0), "TORCHES");
    EXPECT_EQ(ContentHelper::GetContentTypeString(ContentType::EpicItemCards, 1), "EPIC ITEM CARD");
    EXPECT_EQ(ContentHelper::GetContentTypeString(ContentType::EpicItemCards, 2),
              "EPIC ITEM CARDS");
}

// Every tier is given as safes of its own, and safes are put back in their own tier, but for the
// two old names of the lesser consumable safe: the tier `Consumable` and the type
// `ConsumableSafes`, which go to the lesser one both ways.
TEST(Content, EverySafeTierAndTypeGoesBothWaysButTheOldConsumableOnesAreTheLesser) {
    using namespace ContentHelper;
    std::set<ContentType> given;
    for (int number = 0; number <= static_cast<int>(SafeTier::GreaterGoon); ++number) {
        const auto tier = static_cast<SafeTier>(number);
        const ContentType type = SafeTierToContentType(tier);
        EXPECT_EQ(ContentTypeToSafeTier(type),
                  tier == SafeTier::Consumable ? SafeTier::LesserConsumable : tier)
            << number;
        given.insert(type);
    }
    // The loop covers eleven tiers, but Consumable and LesserConsumable share one type, which
    // leaves ten. A new tier with its own type changes this number, and one placed after
    // GreaterGoon also needs a new loop bound.
    EXPECT_EQ(given.size(), 10u);
    EXPECT_EQ(SafeTierToContentType(SafeTier::Consumable), ContentType::LesserConsumableSafes);

    for (int number = 0; number <= static_cast<int>(ContentType::LegendaryItemCards); ++number) {
        const auto type = static_cast<ContentType>(number);
        // Relies on the safe types standing together in the enum, with BronzeSafes first and
        // GreaterConsumableSafes last.
        const bool isASafe =
            type >= ContentType::BronzeSafes && type <= ContentType::GreaterConsumableSafes;
        const SafeTier tier = ContentTypeToSafeTier(type);
        if (!isASafe) {
            // Bronze is also the answer for types that are not safes, so getting Bronze does not
            // prove that the type was a safe.
            EXPECT_EQ(tier, SafeTier::Bronze) << number;
        } else if (type == ContentType::ConsumableSafes) {
            EXPECT_EQ(tier, SafeTier::LesserConsumable);
        } else {
            EXPECT_EQ(SafeTierToContentType(tier), type) << number;
        }
    }
}

TEST(SharedArt, IsCompleteAndNamesOnlyPicturesThatExist) {
    EXPECT_NO_THROW(SpriteManager::Get());
    EXPECT_NO_THROW(ColorManager::Colors());

    const auto catalogue = DataNode::Load("data/core/sprites.json");
    // Gathers names from three places, the single sprites, the lists and the particle effects, so
    // that one loop checks them all.
    std::vector<DataNode> sprites;
    for (const auto& key : catalogue["sprites"].Keys()) {
        sprites.push_back(catalogue["sprites"][key]);
    }
    for (const auto& key : catalogue["lists"].Keys()) {
        std::ranges::copy(catalogue["lists"][key].Items(), std::back_inserter(sprites));
    }
    for (const auto& effect : DataNode::Load("data/core/particles.json").Items()) {
        sprites.push_back(effect["sprite"]);
    }
    for (const auto& sprite : sprites) {
        EXPECT_TRUE(SpriteExists(sprite.Text())) << sprite.Text();
    }
}

// Pictures named in code, templates and data outside the catalogue above. A name is taken to be
// one where it begins with a folder of art/.
TEST(SharedArt, EveryPictureThatCodeTemplatesOrDataNameIsThere) {
    // Joins the entries of art/ into regex alternatives: folders a and b give "a|b".
    std::string folders;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Assets::Path("art"))) {
        folders += (folders.empty() ? "" : "|") + entry.path().filename().string();
    }
    // With folders a and b, "a/x-1" in quotes matches, but "a/" does not, as something must follow
    // the slash, nor does "a/x.svg", as a dot is not allowed.
    const std::regex named("\"((?:" + folders + R"re()/[\w\-/]+)")re");
    int checked = 0;
    for (const char* folder : {"../src/game", "../src/services", "ui", "data"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(engine::Assets::Path(folder))) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h" && extension != ".qml" &&
                extension != ".json") {
                continue;
            }
            // Assets::Read is given paths relative to the asset root, so the path from the
            // iterator is converted first.
            const std::string text = engine::Assets::Read(
                std::filesystem::relative(entry.path(), engine::Assets::Root()).string());
            for (std::sregex_iterator match(text.begin(), text.end(), named), end; match != end;
                 ++match) {
                const std::string sprite = (*match)[1];
                EXPECT_TRUE(SpriteExists(sprite))
                    << entry.path().filename().string() << " names " << sprite;
                ++checked;
            }
        }
    }
    // Without a lower bound, a pattern that matched nothing would let the test pass with no
    // picture checked. Repeated mentions of one picture each count.
    EXPECT_GT(checked, 1000) << "the pattern finds too few";
}

TEST(CountryData, EveryCountryHasAFlag) {
    const CountryData& countries = CountryData::Get();
    for (const auto& code : countries.countryCodes) {
        EXPECT_TRUE(std::filesystem::exists(countries.GetFlagByCountry(code))) << code;
    }
    for (const char* code : {"RS", "AQ", "SE"}) {
        // Zero is a valid index; -1 means the code was not found, as for lower-case "se" below.
        EXPECT_GE(countries.GetIndexByCountry(code), 0) << code;
    }
    EXPECT_EQ(countries.GetIndexByCountry("se"), -1);
    EXPECT_EQ(countries.GetFlagByCountry(""), "");
}

}  // namespace
}  // namespace game
