#include "apps/dev/screen_reader.h"

#include <map>

#include "engine/scene/scenes.h"
#include "support/window_test.h"

namespace apps {
namespace {

using testing::_;
using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Pair;

class Reader : public WindowTest {
protected:
    Reader() {
        window.GetHost().Templates().AddFolder(APPS_TEST_FIXTURES);
        engine::Scenes::Add("ReaderScene");
        Run(0.1);
    }

    // What covers each sight, by its text, or by its path when it has none.
    std::map<std::string, std::string> Covers() const {
        std::map<std::string, std::string> covers;
        for (const Sight& sight : reader.Sights(false, true)) {
            covers[sight.text.empty() ? sight.path : sight.text] = sight.coveredBy;
        }
        return covers;
    }

    void ShowMenu() {
        engine::Scenes::Root("ReaderScene").Find("menu").SetActive(true);
        Run();
    }

    ScreenReader reader{window.GetHost().Canvas()};
};

TEST_F(Reader, NothingIsCoveredOnAnOpenMap) {
    const auto covers = Covers();
    for (const char* sight : {"ReaderScene/map/marker", "66M", "COLLECT"}) {
        EXPECT_THAT(covers, Contains(Pair(sight, IsEmpty())));
    }
    EXPECT_THAT(covers, Each(Pair(_, IsEmpty())));
}

// A marker is no button and has no text of its own, but a tap at its place presses the menu's
// advert; elsewhere the menu's blocker takes it.
TEST_F(Reader, AMenuCoversTheMapsMarkersTextsAndButtonsButNotItsOwn) {
    ShowMenu();
    const auto covers = Covers();
    EXPECT_THAT(covers, Contains(Pair("ReaderScene/map/marker", "ReaderScene/menu/advert")));
    EXPECT_THAT(covers, Contains(Pair("66M", "ReaderScene/menu")));
    EXPECT_THAT(covers, Contains(Pair("COLLECT", "ReaderScene/menu")));
    EXPECT_THAT(covers, Contains(Pair("WATCH", IsEmpty())));
    EXPECT_THAT(covers, Contains(Pair("ReaderScene/menu/advert", IsEmpty())));

    // A tap aimed at one sight is refused for the same reason.
    for (const Sight& sight : reader.Sights(false, true)) {
        EXPECT_EQ(reader.CoverOf(sight), sight.coveredBy) << sight.path;
    }
}

// Scaled, shrunk to fit, or in a smaller run of its markup.
TEST_F(Reader, TextsAreMeasuredAsDrawn) {
    std::map<std::string, float> small;
    for (const auto& [sight, size] : reader.SmallTexts(26)) {
        small[sight.path.substr(sight.path.rfind('/') + 1)] = size;
    }
    EXPECT_THAT(small, testing::UnorderedElementsAre(Pair("halved", testing::FloatEq(20)),
                                                     Pair("squeezed", testing::FloatEq(20)),
                                                     Pair("signed", testing::FloatEq(20))));

    // Behind a menu nothing is read.
    ShowMenu();
    EXPECT_THAT(reader.SmallTexts(26), IsEmpty());
}

}  // namespace
}  // namespace apps
