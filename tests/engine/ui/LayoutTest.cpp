/*
 * Checks where rects, arrangements and lines of text end up, in screen pixels with y running up.
 * Layouts are written for a screen of 1080 by 1920 and scaled to other windows, so each expected
 * area can be worked out from the JSON by hand. Areas list left, bottom, right and top. The text
 * tests look at line breaks and at the size chosen to fit a box.
 */
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"

using namespace engine;

using LayoutTest = UiTest;

TEST_F(LayoutTest, RectsFollowTheirAnchorsInAnyWindow) {
    SceneObject& screen = Show(R"(
        "/Corner": {"Rect": {"anchor": "TopRight", "at": [-20, -10], "size": [200, 100]}},
        "/Bar": {"Rect": {"anchor": "FillBottom", "size": [999, 300], "margin": [40, 1, 60, 1]},
                 "/Dimmer": {"Rect": {"anchor": "Screen"}}},
        "/Turned": {"rotation": [0, 0, 90], "scale": 2, "Rect": {"pivot": "Left", "size": [100, 20]}})");
    // The right edge is 1080 - 20 = 1060 and the top 1920 - 10 = 1910.
    EXPECT_THAT(ScreenArea(screen.Child("Corner")), Covers(860, 1810, 1060, 1910));
    // Along the filled axis the margins decide and the 999 is ignored: 40 to 1080 - 60. Across it
    // the size of 300 counts and the margins of 1 do not.
    EXPECT_THAT(ScreenArea(screen.Child("Bar")), Covers(40, 0, 1020, 300));
    // The pivot stays at the middle, (540, 960). Scaled to 200 by 40 and turned by 90, the rect
    // rises from there.
    EXPECT_THAT(ScreenArea(screen.Child("Turned")), Covers(520, 960, 560, 1160));

    world.screenSize = {1540, 960};  // a column of 540 in the middle
    // At half scale the column runs from 500 to 1040, so the corner's right edge is 1040 - 10.
    EXPECT_THAT(ScreenArea(screen.Child("Corner")), Covers(930, 905, 1030, 955));
    EXPECT_THAT(ScreenArea(screen.Child("Bar/Dimmer")), Covers(0, 0, 1540, 960));

    world.screenSize = {540, 1200};
    EXPECT_THAT(ScreenArea(screen.Child("Corner")), Covers(430, 1145, 530, 1195));
}

TEST_F(LayoutTest, ArrangementsCloseUpAroundHiddenChildren) {
    content.Put("layouts/Three.json", R"({
        "/A": {"Rect": {"size": [100, 50]}}, "/B": {"Rect": {"anchor": "TopLeft", "size": [100, 50]}},
        "/C": {"Rect": {"size": [60, 30]}}})");
    SceneObject& screen = Show(R"(
        "/Row": {"base": "Three", "Arrangement": {"spacing": 20}},
        "/Column": {"base": "Three", "Arrangement": {"flow": "Column", "spacing": 10, "align": "BottomRight"}},
        "/Grid": {"base": "Three", "Arrangement": {"flow": "Grid", "spacing": 10, "align": "Top"}})");
    // The row is 100 + 20 + 100 + 20 + 60 = 300 wide and starts at 390, so B starts at 510. Its
    // own TopLeft anchor has no effect.
    EXPECT_THAT(ScreenArea(screen.Child("Row/B")), Covers(510, 935, 610, 985));
    EXPECT_THAT(ScreenArea(screen.Child("Column/B")), Covers(980, 40, 1080, 90));
    // Three items make two columns, 210 wide from 435, and C opens the second row at 1920 - 50 -
    // 10.
    EXPECT_THAT(ScreenArea(screen.Child("Grid/C")), Covers(435, 1830, 495, 1860));

    screen.Child("Row/B").SetActive(false);
    RunFrames();
    EXPECT_THAT(ScreenArea(screen.Child("Row/C")), Covers(570, 945, 630, 975));
}

TEST(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    const auto lineStarts = [](std::string_view text) {
        const TextLayout layout(text, {.room = {410, 0}, .size = 100, .shrink = false});
        std::u32string starts;
        // A letter whose pen is at another height than the one before it begins a line.
        for (size_t i = 0; i < layout.letters.size(); ++i) {
            if (i == 0 || layout.letters[i].pen.y != layout.letters[i - 1].pen.y)
                starts += layout.letters[i].code;
        }
        return starts;
    };
    EXPECT_EQ(lineStarts("dig for gold\nx"), U"dgx");
    EXPECT_EQ(lineStarts("落石即将来袭"), U"落来");
    EXPECT_EQ(lineStarts("落石即将！来"), U"落将") << "a line never starts with closing punctuation";
    // The cut-off sequence becomes one replacement character and does not swallow the newline; the
    // stray byte after it becomes another.
    EXPECT_EQ(lineStarts("\xe8\x90\n\x80"), U"\uFFFD\uFFFD");
}

TEST_F(LayoutTest, TextShrinksRatherThanBreakAWordOrOverflow) {
    Text& text =
        Show(R"("/T": {"Rect": {"size": [300, 100]}, "Text": {"size": 80, "text": "Go"}})").Child<Text>("T");
    EXPECT_EQ(text.Layout().size, 80);

    text.text = "Underworld";
    EXPECT_TRUE(text.Layout().fits);
    EXPECT_EQ(text.Layout().lineCount, 1);
    EXPECT_LT(text.Layout().size, 60);

    text.text = std::string(100, 'w');
    EXPECT_FALSE(text.Layout().fits);
    // Text that cannot fit is still laid out in full.
    EXPECT_EQ(text.Layout().letters.size(), 100u);
}
