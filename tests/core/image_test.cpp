/*
 * Checks the run-length image decoder on hand-built byte streams and on the stored icon tables. An
 * image opens with width and height as little-endian 16-bit values. Each row then holds packets. A
 * byte of 128 or more paints (byte − 128) copies of the single value after it. A smaller byte n is
 * followed by n values painted in turn. The drawing tests paint a known background first so that
 * stray or skipped pixels show, while the table test walks the packets by hand.
 */
#include <gtest/gtest.h>

#include <set>

#include "graphics/image.h"
#include "graphics/lcd.h"
#include "test_support.h"

namespace {

class ImageTest : public ::testing::Test {
  protected:
    void SetUp() override { LcdClear(); }
};

TEST_F(ImageTest, DecodesRunAndLiteralPacketsRowByRow) {
    const uint8_t image[] = {
        4,    0, 2, 0,            // 4 x 2
        0x83, 9, 0x01, 12,        // row 0: run of three 9, literal 12
        0x80, 77,                 // row 1: a run of 0 paints nothing but consumes its value
        0x02, 11, 0, 0x82, 15,    // literal 11, 0; run of two 15
    };
    FillRect(0, 0, 20, 20, ColGreen);
    DrawImage(5, 6, image);
    // Row 1, column 1 expects 0 over the green background, so a literal 0 is painted like any
    // other colour rather than skipped.
    const uint8_t expected[2][4] = {{9, 9, 9, 12}, {11, 0, 15, 15}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(5 + x, 6 + y), expected[y][x]) << x << "," << y;
    EXPECT_EQ(CountPixels(77), 0);
    // The fill's inclusive corners give 21 × 21 = 441 pixels, and the 4 × 2 image at x 5..8, y
    // 6..7 lies wholly inside it, so exactly 8 change.
    EXPECT_EQ(CountPixelsIn(0, 0, 20, 20, ColGreen), 21 * 21 - 8);  // nothing outside the image
}

TEST_F(ImageTest, ClipsAtTheEdges) {
    const uint8_t image[] = {3, 0, 2, 0, 0x83, 9, 0x83, 9};
    // Row 0 spans x −1..1 on y 127, so two columns show; row 1 falls on y 128, below the screen.
    DrawImage(-1, 127, image);
    EXPECT_EQ(CountPixels(9), 2);  // (0, 127) and (1, 127)
    DrawImage(158, -1, image);
    EXPECT_EQ(CountPixels(9), 4);  // (158, 0) and (159, 0)
}

TEST_F(ImageTest, IconCoversExactlyItsRectangleBlackIncluded) {
    const uint8_t* icons[] = {IconWarning, IconQuestion, IconRpmSetup, IconTimersSetup, IconMiscSetup};
    for (const uint8_t* icon : icons) {
        FillRect(0, 0, 159, 127, 200);  // a colour no icon uses
        DrawImage(5, 42, icon);
        // Only the 2500 pixels of the 50 × 50 icon change, so black icon pixels are written rather
        // than left transparent.
        EXPECT_EQ(CountPixels(200), 160 * 128 - 50 * 50);
        EXPECT_EQ(CountPixelsIn(5, 42, 54, 91, 200), 0);
        EXPECT_GT(CountPixelsIn(5, 42, 54, 91, ColBlack), 0);
    }
}

// Each stored icon: 50 x 50, every row ending exactly at the width, only its colours
// and each of them present.
TEST(IconTables, AreWellFormedAndUseOnlyTheirColours) {
    struct Case {
        const char* name;
        const uint8_t* data;
        std::set<int> colours;
    } cases[] = {
        {"IconWarning", IconWarning, {ColBlack, ColRed, ColWhite}},
        {"IconQuestion", IconQuestion, {ColBlack, ColRed, ColWhite}},
        {"IconRpmSetup", IconRpmSetup, {ColBlack, ColLightGrey, ColRed, ColGreen}},
        {"IconTimersSetup", IconTimersSetup, {ColBlack, ColLightGrey, ColYellow, ColWhite}},
        {"IconMiscSetup", IconMiscSetup, {ColBlack, ColDarkGrey, ColLightGrey, ColRed, ColGreen, ColYellow}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint8_t* p = c.data;
        ASSERT_EQ(p[0] | p[1] << 8, 50);
        ASSERT_EQ(p[2] | p[3] << 8, 50);
        p += 4;
        std::set<int> used;
        for (int row = 0; row < 50; ++row) {
            int column = 0;
            while (column < 50) {
                const int n = *p++;
                const int count = n >= 128 ? n - 128 : n;
                // A run adds its one value byte; a literal adds each of its n bytes.
                for (int i = 0; i < count; ++i) used.insert(n >= 128 ? p[0] : p[i]);
                p += n >= 128 ? 1 : n;
                column += count;
            }
            // A packet that crosses the width leaves column above 50, so packets may not carry
            // into the next row.
            ASSERT_EQ(column, 50) << "row " << row << " runs past the width";
        }
        EXPECT_EQ(used, c.colours);
    }
}

}  // namespace
