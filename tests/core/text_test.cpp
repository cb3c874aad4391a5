/*
 * Checks DrawString on the LCD buffer: the x it returns, the TextStartX and TextEndX it leaves,
 * and which pixels it lights for each alignment and font. Each test starts from a cleared LCD and
 * draws. It then compares pixel counts, lit columns or whole-buffer snapshots against a second
 * drawing, so a font or alignment change shows as a mismatch in the exact pixels.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics/fonts.h"
#include "graphics/lcd.h"
#include "graphics/text.h"
#include "test_support.h"

namespace {

// Copies every byte of LcdBuffer, so one drawing can be compared whole with a later one after the
// buffer is cleared.
std::vector<uint8_t> Snapshot() { return std::vector<uint8_t>(LcdBuffer, LcdBuffer + sizeof LcdBuffer); }

// Leftmost and rightmost lit columns in rows y0..y1 (-1 when nothing is lit).
std::pair<int, int> InkColumns(int y0, int y1) {
    int first = -1, last = -1;
    for (int x = 0; x < LcdWidth; ++x)
        if (CountLitIn(x, y0, x, y1)) {
            if (first < 0) first = x;
            last = x;
        }
    return {first, last};
}

// The LCD is cleared before each test, so counts and snapshots see only that test's drawing.
class TextTest : public ::testing::Test {
  protected:
    void SetUp() override { LcdClear(); }
};

TEST_F(TextTest, CentredTextSpansItsAdvances) {
    // W = (9 + 1) + (10 + 1) = 21.
    EXPECT_EQ(DrawString(80, 0, "AB", FontSel8, AlignCentre, ColWhite), 91);
    EXPECT_EQ(TextStartX, 70);
    EXPECT_EQ(TextEndX, 91);
    EXPECT_EQ(InkColumns(0, 15).first, 70);  // the A starts at the left edge of its glyph
    EXPECT_EQ(CountLitIn(79, 0, 79, 15), 0);  // the gap after the 9 columns of the A
    EXPECT_GT(CountLitIn(80, 0, 89, 15), 0);  // the B in its 10 columns from 80
    EXPECT_LE(InkColumns(0, 15).second, 89);
    EXPECT_EQ(CountLitIn(0, 16, 159, 127), 0);  // nothing below the 16-row cell
}

TEST_F(TextTest, RightAlignedTextEndsAtX) {
    // Right alignment ends at x, so the start is 158 - 21 = 137. The A takes columns 137..145, its
    // spacing 146, the B 147..156 and its spacing 157, so ink stops at 156.
    EXPECT_EQ(DrawString(158, 0, "AB", FontSel8, AlignRight, ColWhite), 158);
    EXPECT_EQ(TextStartX, 137);
    EXPECT_EQ(TextEndX, 158);
    EXPECT_LE(InkColumns(0, 15).second, 156);
    EXPECT_GE(InkColumns(0, 15).first, 137);
}

TEST_F(TextTest, LeftAlignedTextStartsAtXAndRowsStartAtY) {
    // The advance of g in FontSel8 is its 8 columns plus 1 of spacing. The checks below keep all
    // the yellow in rows 100..115, so y is the top row of the glyph.
    EXPECT_EQ(DrawString(10, 100, "g", FontSel8, AlignLeft, ColYellow), 10 + 8 + 1);
    EXPECT_EQ(TextStartX, 10);
    EXPECT_EQ(CountLitIn(0, 0, 159, 99), 0);
    EXPECT_EQ(CountLitIn(0, 116, 159, 127), 0);
    EXPECT_GT(CountPixels(ColYellow), 0);
    EXPECT_EQ(CountPixels(ColYellow), CountLitIn(10, 100, 17, 115));  // inside the 8 x 16 glyph box
}

TEST_F(TextTest, Font34GlyphsOverlapTheNextByOneColumn) {
    // In FontSel34 a 33-column glyph advances only 32, so the second 1 starts on the first one's
    // last column.
    EXPECT_EQ(DrawString(0, 0, "1", FontSel34, AlignLeft, ColWhite), 32);
    const std::vector<uint8_t> one = Snapshot();
    LcdClear();
    EXPECT_EQ(DrawString(0, 0, "11", FontSel34, AlignLeft, ColWhite), 64);  // W = 2 x (33 - 1)
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 32 + 33; ++x) {
            // A pixel of the pair must be lit exactly when the single-glyph snapshot lights it at
            // x or at x - 32; column 32 takes ink from both glyphs.
            const bool first = x < 33 && one[y * LcdWidth + x];
            const bool second = x >= 32 && one[y * LcdWidth + x - 32];
            ASSERT_EQ(PixelAt(x, y) != 0, first || second) << x << "," << y;
        }
    // Centred at 80, the start is 80 - 64 / 2 = 48.
    DrawString(80, 0, "11", FontSel34, AlignCentre, ColWhite);
    EXPECT_EQ(TextStartX, 48);
}

TEST_F(TextTest, UnknownSelectorsAndAlignmentsFallBack) {
    DrawString(80, 20, "AB", FontSel8, AlignCentre, ColWhite);
    const std::vector<uint8_t> font8 = Snapshot();
    // Selectors 7, 11, 255 and 0 all draw and measure like FontSel8, down to the same end of 91.
    for (uint8_t selector : {7, 11, 255, 0}) {
        LcdClear();
        EXPECT_EQ(DrawString(80, 20, "AB", selector, AlignCentre, ColWhite), 91) << int(selector);
        EXPECT_EQ(Snapshot(), font8) << int(selector);
        EXPECT_EQ(FontForSelector(selector), Font8);
    }
    // Alignments 3 and 200 fall back to centring and start at 70, like AlignCentre.
    for (uint8_t align : {3, 200}) {
        LcdClear();
        DrawString(80, 20, "AB", FontSel8, align, ColWhite);
        EXPECT_EQ(TextStartX, 70) << int(align);
        EXPECT_EQ(Snapshot(), font8) << int(align);
    }
}

TEST_F(TextTest, WideCentredTextStartsLeftOfTheScreen) {
    // W = 5 x 17 = 85, so the start is 40 - 42.
    EXPECT_EQ(DrawString(40, 100, "99999", FontSel16, AlignCentre, ColWhite), 83);
    EXPECT_EQ(TextStartX, -2);
    LcdClear();
    DrawString(0, 0, "9", FontSel16, AlignLeft, ColWhite);
    const std::vector<uint8_t> nine = Snapshot();
    LcdClear();
    DrawString(-2, 0, "9", FontSel16, AlignLeft, ColWhite);
    for (int y = 0; y < 33; ++y)  // the first two columns are clipped, the rest shifted
        for (int x = 0; x < 14; ++x) ASSERT_EQ(PixelAt(x, y), nine[y * LcdWidth + x + 2]) << x << "," << y;
}

TEST_F(TextTest, TextPastTheRightEdgeIsClippedButCounted) {
    // Four W advances of 14 end at 206, past the last column 159. The return counts all four,
    // while only columns 150..159 get ink.
    EXPECT_EQ(DrawString(150, 120, "WWWW", FontSel8, AlignLeft, ColWhite), 150 + 4 * 14);
    EXPECT_EQ(CountLitIn(0, 0, 149, 127), 0);
    EXPECT_GT(CountLitIn(150, 120, 159, 127), 0);
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
    for (uint8_t align : {AlignCentre, AlignLeft, AlignRight}) {
        // Zeroing both outputs first shows that an empty string sets them to x.
        TextStartX = TextEndX = 0;
        EXPECT_EQ(DrawString(33, 10, "", FontSel10, align, ColWhite), 33);
        EXPECT_EQ(TextStartX, 33);
        EXPECT_EQ(TextEndX, 33);
    }
    EXPECT_EQ(CountLitIn(0, 0, 159, 127), 0);
}

TEST_F(TextTest, CharactersOutsideTheFontAreSkipped) {
    DrawString(10, 10, "AB", FontSel9, AlignLeft, ColWhite);
    const std::vector<uint8_t> ab = Snapshot();
    const int end = TextEndX;
    LcdClear();
    // Codes 0x01 and 0xC8 are outside FontSel9, so they draw nothing and add no advance.
    EXPECT_EQ(DrawString(10, 10, "A\x01\xC8" "B", FontSel9, AlignLeft, ColWhite), end);
    EXPECT_EQ(Snapshot(), ab);

    LcdClear();
    const int digits = DrawString(10, 10, "12", FontSel20, AlignLeft, ColWhite);
    LcdClear();
    // FontSel20 holds only codes 32..57, so A and z are dropped and the end equals that of 12.
    EXPECT_EQ(DrawString(10, 10, "1A2z", FontSel20, AlignLeft, ColWhite), digits);  // 32..57 only
}

TEST_F(TextTest, TransparentTextKeepsTheBackground) {
    // Red fills a 160 x 31 area, so any pixel the glyph leaves alone stays red.
    FillRect(0, 0, 159, 30, ColRed);
    DrawString(80, 5, "8", FontSel10, AlignCentre, ColBlack);
    const int black = CountPixelsIn(0, 0, 159, 30, ColBlack);
    EXPECT_GT(black, 0);
    // Red plus black covers the whole area, so the string paints only its ink and no background
    // box.
    EXPECT_EQ(CountPixels(ColRed) + black, 160 * 31);
}

}  // namespace
