/*
 * Checks the framebuffer primitives by drawing into the 160 × 128 byte buffer and reading it back
 * through the test-support counters. It covers palette entries, clipped pixel writes, thin and
 * thick lines, runs, filled and outlined rectangles, and clearing. Each fixture test starts from a
 * cleared buffer.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "graphics/lcd.h"
#include "test_support.h"

namespace {

class LcdTest : public ::testing::Test {
  protected:
    void SetUp() override { LcdClear(); }
};

TEST(LcdPalette, FollowsTheBasicColoursCubeAndGreyRamp) {
    struct Case {
        int index;
        uint32_t rgb;
    } cases[] = {{0, 0x000000},   {1, 0xA52A2A},   {7, 0x555555},   {8, 0xAAAAAA},   {9, 0xFF0000},
                 {11, 0xFFFF00},  {15, 0xFFFFFF},  {16, 0x000080},  {17, 0x0000FF},  {18, 0x004000},
                 {30, 0x140000},  {223, 0xFFFF80}, {224, 0x202020}, {229, 0x707070}, {237, 0xF0F0F0},
                 {238, 0xC89696}, {245, 0xFCFDFD}};
    for (const Case& c : cases) {
        const LcdColour& p = LcdPalette[c.index];
        // Packs the entry as 0xRRGGBB so each case compares one number.
        EXPECT_EQ(uint32_t(p.r << 16 | p.g << 8 | p.b), c.rgb) << "index " << c.index;
    }
    EXPECT_EQ(LcdPalette[ColGrey].r, 112);
}

TEST_F(LcdTest, PutPixelWritesOnlyInsideTheBuffer) {
    PutPixel(159, 127, 5);
    EXPECT_EQ(LcdBuffer[LcdWidth * LcdHeight - 1], 5);
    PutPixel(160, 0, 6);
    PutPixel(0, 128, 6);
    PutPixel(-1, 5, 6);
    PutPixel(5, -1, 6);
    EXPECT_EQ(CountPixels(6), 0);
    // Only the write at (159, 127) lit anything; the four out-of-range writes left no pixel
    // anywhere in the buffer.
    EXPECT_EQ(LitPoints().size(), 1u);
}

TEST_F(LcdTest, LineUsesTheStrictTieBreak) {
    DrawLine(0, 0, 5, 2, ColWhite);
    // For x 1..4 the exact heights 0.4, 0.8, 1.2 and 1.6 round to rows 0, 1, 1 and 2, which is
    // what the expected points show.
    EXPECT_EQ(LitPoints(), (Points{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}));
}

TEST_F(LcdTest, LineEndPointsAreUsedInTheOrderGiven) {
    DrawLine(5, 2, 0, 0, ColWhite);
    // Walking backwards the ties fall the other way.
    EXPECT_EQ(LitPoints(), (Points{{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}));
    LcdClear();
    DrawLine(0, 0, 2, 7, ColWhite);  // steep line: y is the major axis
    // One pixel for each row 0..7, because y is stepped and x follows it.
    EXPECT_EQ(LitPoints().size(), 8u);
    EXPECT_EQ(PixelAt(0, 0), ColWhite);
    EXPECT_EQ(PixelAt(2, 7), ColWhite);
}

TEST_F(LcdTest, DegenerateLinesPaintOnePointOrThePlusPen) {
    DrawLine(3, 3, 3, 3, ColWhite);
    EXPECT_EQ(LitPoints(), (Points{{3, 3}}));
    LcdClear();
    DrawThickLine(3, 3, 3, 3, ColWhite);
    EXPECT_EQ(LitPoints(), (Points{{3, 3}, {2, 3}, {4, 3}, {3, 2}, {3, 4}}));
}

TEST_F(LcdTest, ThickLineOnTheTopRowIsClipped) {
    DrawThickLine(10, 0, 20, 0, ColRed);
    // Row 0 gets the line plus the pen's side arms, x 9..21 = 13 pixels. Row 1 gets the lower arm
    // under x 10..20 = 11. The upper arms at row −1 are clipped, for a total of 24.
    EXPECT_EQ(CountPixelsIn(9, 0, 21, 0, ColRed), 13);
    EXPECT_EQ(CountPixelsIn(10, 1, 20, 1, ColRed), 11);
    EXPECT_EQ(CountPixels(ColRed), 24);
}

TEST_F(LcdTest, RectanglesOfOneRowDrawNothing) {
    FillRect(10, 20, 30, 20, ColRed);
    DrawRect(10, 20, 30, 20, ColRed);
    EXPECT_EQ(CountPixels(ColRed), 0);
    FillRect(10, 20, 30, 21, ColRed);
    // Rows 20 and 21 across columns 10..30 give 21 × 2 = 42, although y0 == y1 drew nothing above.
    EXPECT_EQ(CountPixels(ColRed), 42);
    EXPECT_EQ(CountPixelsIn(10, 20, 30, 21, ColRed), 42);
}

TEST_F(LcdTest, FillRectComparesBoundsUnsigned) {
    FillRect(30, 20, 10, 25, ColRed);   // x0 > x1
    FillRect(-2, 104, 37, 127, ColRed);  // negative left edge suppresses every row
    FillRect(10, -3, 20, 5, ColRed);     // negative top edge
    FillRect(10, 30, 20, 25, ColRed);    // y0 > y1
    EXPECT_EQ(CountPixels(ColRed), 0);
}

TEST_F(LcdTest, RunsClipAndCompareUnsigned) {
    // DrawHLine takes (x0, x1, y). −5..10 draws nothing, 5..200 stops at column 159 for 155
    // pixels, and 150..170 leaves 150..159 = 10.
    DrawHLine(-5, 10, 3, ColRed);
    EXPECT_EQ(CountPixels(ColRed), 0);
    DrawHLine(5, 200, 3, ColRed);
    EXPECT_EQ(CountPixelsIn(5, 3, 159, 3, ColRed), 155);
    EXPECT_EQ(CountPixels(ColRed), 155);
    LcdClear();
    DrawHLine(150, 170, 5, ColRed);
    EXPECT_EQ(CountPixels(ColRed), 10);
    // DrawVLine takes (y0, y1, x): 120..140 on column 4 stops at row 127, leaving 8.
    DrawVLine(-1, 10, 4, ColGreen);
    EXPECT_EQ(CountPixels(ColGreen), 0);
    DrawVLine(120, 140, 4, ColGreen);
    EXPECT_EQ(CountPixels(ColGreen), 8);
}

TEST_F(LcdTest, RectOutlineDrawsFourRunsAndOnlyRowsWhenInverted) {
    DrawRect(10, 10, 20, 15, ColWhite);
    // Top and bottom rows of 11 columns each, plus the two side columns over rows 11..14 only.
    EXPECT_EQ(CountPixels(ColWhite), 2 * 11 + 2 * 4);
    EXPECT_EQ(PixelAt(15, 12), ColBlack);
    LcdClear();
    DrawRect(10, 15, 20, 10, ColWhite);  // y0 > y1: the columns are empty
    // Both rows still draw 11 pixels each.
    EXPECT_EQ(CountPixels(ColWhite), 22);
}

TEST_F(LcdTest, ClearEmptiesEveryByte) {
    FillRect(0, 0, 159, 127, ColWhite);
    LcdClear();
    EXPECT_EQ(CountPixels(ColBlack), LcdWidth * LcdHeight);
}

}  // namespace
