/*
 * Checks how marked-up text is split into runs that carry their own size, colour, link or sprite,
 * and how it is stripped and escaped.
 */
#include "engine/text/markup.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Markup, SizesNestAndPercentagesAreOfTheBaseSize) {
    // 50% gives 20, half of the base 40 and not of the enclosing 30. The surplus closing tag is
    // ignored, so "e" is back at 40.
    EXPECT_THAT(ParseMarkup("a<size=30>b<size=50%>c</size>d</size></size>e", 40),
                ElementsAre(TextRun{.text = "a", .size = 40}, TextRun{.text = "b", .size = 30},
                            TextRun{.text = "c", .size = 20}, TextRun{.text = "d", .size = 30},
                            TextRun{.text = "e", .size = 40}));
}

TEST(Markup, AnUnclosedColourLastsToTheEnd) {
    // Markup puts alpha last and the run puts it first: 10203080 becomes 0x80102030. Six digits
    // mean opaque, ff.
    EXPECT_THAT(ParseMarkup("<color=#10203080>a</color><color=#D5EE54>b<sprite=15>c", 40),
                ElementsAre(TextRun{.text = "a", .size = 40, .color = 0x80102030},
                            TextRun{.text = "b", .size = 40, .color = 0xffd5ee54},
                            TextRun{.sprite = 15, .size = 40, .color = 0xffd5ee54},
                            TextRun{.text = "c", .size = 40, .color = 0xffd5ee54}));
}

TEST(Markup, ReadsLinksAndBothSpriteForms) {
    EXPECT_THAT(ParseMarkup("<sprite index=9><link=\"terms\">Terms</link>.", 40),
                ElementsAre(TextRun{.sprite = 9, .size = 40},
                            TextRun{.text = "Terms", .size = 40, .link = "terms"},
                            TextRun{.text = ".", .size = 40}));
}

TEST(Markup, WhatIsNotATagStaysText) {
    for (const char* text : {"1 < 2 > 0", "<", "<>", "<size=big>", "<size=-3>", "<size=nan>",
                             "<color=#12>", "<sprite=>", "<marquee>", "a<size=30"}) {
        EXPECT_EQ(StripMarkup(text), text);
    }
    // The first "<" opens no tag and stays, while the tag right after it is still recognised. A
    // break becomes a newline.
    EXPECT_EQ(StripMarkup("<<color=red>3<br><b>x</b>"), "<3\nx");
}

TEST(Markup, EscapedTextReadsBackAsTyped) {
    for (const char* typed : {"<size=900>BIG", "<lt>", "</color><sprite=3>", "<<br>>"}) {
        // A single run in the opening colour shows that no typed tag took effect, not even the
        // closing colour tag.
        EXPECT_THAT(ParseMarkup("<color=#000000>" + EscapeMarkup(typed), 40),
                    ElementsAre(TextRun{.text = typed, .size = 40, .color = 0xff000000}));
    }
}

}  // namespace
}  // namespace engine
