/*
 * Checks the sine and cosine tables and the arc and radial band drawing built on them. Angles are
 * whole degrees. A point at angle a and radius r is drawn at the centre plus the truncated cosine
 * and sine times r, with y growing downward, so 90 degrees points down and 270 points up. Ranges
 * include the first angle but not the second, and expected pixel sets use the same truncation, so
 * any change in rounding shows up exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "graphics/lcd.h"
#include "graphics/trig.h"
#include "test_support.h"

namespace {

// The pixels of a plus-pen line along a row or a column, from a to b inclusive.
Points ThickBar(int x0, int y0, int x1, int y1) {
    Points points;
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
            for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) points.insert({x + dx, y + dy});
    return points;
}

// Truncates toward zero in double, as the drawn coordinates do: 0.5 * 20 gives 10 and 0.866 * 20
// gives 17.
int Truncated(float value, int radius) { return int(std::trunc(double(value) * radius)); }

class TrigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tables are filled before every test, since SinDeg and CosDeg read from them.
        InitTrigTables();
        LcdClear();
    }
};

TEST_F(TrigTest, QuarterTurnsAreExactOrVanishAfterTruncation) {
    EXPECT_EQ(SinDeg(90), 1.0f);
    EXPECT_EQ(SinDeg(-90), -1.0f);
    EXPECT_EQ(CosDeg(360), 1.0f);
    EXPECT_EQ(CosDeg(-360), 1.0f);
    EXPECT_EQ(CosDeg(180), -1.0f);
    EXPECT_NE(CosDeg(90), 0.0f);  // a tiny stored value, not zero
    // Even at radius 65535 the stored value truncates to 0, so quarter-turn points land exactly on
    // the axis.
    for (int radius : {1, 20, 57, 100, 1000, 65535}) {
        EXPECT_EQ(Truncated(CosDeg(90), radius), 0) << radius;
        EXPECT_EQ(Truncated(CosDeg(-90), radius), 0) << radius;
        EXPECT_EQ(Truncated(SinDeg(360), radius), 0) << radius;
        EXPECT_EQ(Truncated(SinDeg(-360), radius), 0) << radius;
        EXPECT_EQ(Truncated(SinDeg(180), radius), 0) << radius;
    }
}

TEST_F(TrigTest, NegativeAnglesMirrorThePositiveHalf) {
    for (int a : {1, 30, 45, 135, 200, 359}) {
        EXPECT_EQ(SinDeg(int16_t(-a)), -SinDeg(int16_t(a))) << a;
        EXPECT_EQ(CosDeg(int16_t(-a)), CosDeg(int16_t(a))) << a;
    }
    // The sine of -30 is exactly -0.5, the negation of the stored 0.5.
    EXPECT_EQ(SinDeg(-30), -0.5f);
}

TEST_F(TrigTest, AnglesBeyondTheTablesAreClamped) {
    // Angles beyond ±360 read the table ends, including the int16_t extremes.
    EXPECT_EQ(SinDeg(400), SinDeg(360));
    EXPECT_EQ(CosDeg(-400), CosDeg(-360));
    EXPECT_EQ(CosDeg(32767), CosDeg(360));
    EXPECT_EQ(SinDeg(-32768), SinDeg(-360));
}

TEST_F(TrigTest, SineOfThirtyTimesTwentyIsTen) {
    EXPECT_EQ(SinDeg(30), 0.5f);
    DrawArc(50, 50, 20, 30, 31, ColWhite);  // one degree: one pixel
    // cos 30 * 20 = 17.32 truncates to 17 and sin 30 * 20 = 10, so the single dot is at (67, 60).
    EXPECT_EQ(LitPoints(), (Points{{67, 60}}));

    LcdClear();
    DrawRadialBand(80, 64, 20, 20, 30, 31, ColWhite);  // needle from (97, 74) to the centre
    EXPECT_EQ(PixelAt(97, 74), ColWhite);
    EXPECT_EQ(PixelAt(98, 74), ColWhite);  // the pen's right arm at the tip
    // Two rows below the tip already lies outside the pen.
    EXPECT_EQ(PixelAt(97, 76), ColBlack);
}

TEST_F(TrigTest, KnobArcPaintsOneDotPerDegreeAboveTheCentre) {
    DrawArc(80, 132, 20, 220, 320, ColWhite);
    Points expected;
    for (int a = 220; a < 320; ++a) {
        const double rad = a * 0.017453292519943295;
        // Degrees go to radians in double, then to float like the table, then through the same
        // truncation.
        expected.insert({80 + Truncated(float(std::cos(rad)), 20), 132 + Truncated(float(std::sin(rad)), 20)});
    }
    const Points lit = LitPoints();
    EXPECT_EQ(lit, expected);
    for (auto [x, y] : lit) {
        // 220..319 on radius 20 stays above the centre: sin 220 * 20 = -12.86 truncates to -12,
        // which is row 120, and 270 degrees gives row 112.
        EXPECT_GE(y, 112);
        EXPECT_LE(y, 120);
    }
    EXPECT_TRUE(lit.count({80, 112}));   // 270 degrees, straight up
    EXPECT_TRUE(lit.count({65, 120}));   // 220 degrees, the first
    EXPECT_FALSE(lit.count({95, 120}));  // 320 degrees is not drawn
}

TEST_F(TrigTest, NeedleTopIsAThickVerticalBar) {
    DrawRadialBand(80, 64, 10, 40, 270, 271, ColRed);
    // Radius 40 puts the tip at row 24, and length 10 reaches inward to row 34.
    EXPECT_EQ(LitPoints(), ThickBar(80, 24, 80, 34));
}

TEST_F(TrigTest, MirroredBandAtZeroDegreesPointsLeft) {
    DrawRadialBandMirrored(80, 64, 10, 40, 0, 1, ColRed);
    // Mirroring reflects x about the centre, so 0 degrees runs over x 40..50 instead of 110..120.
    EXPECT_EQ(LitPoints(), ThickBar(40, 64, 50, 64));
}

TEST_F(TrigTest, LengthEqualToTheRadiusReachesTheCentre) {
    DrawRadialBand(80, 64, 40, 40, 0, 1, ColRed);
    EXPECT_EQ(LitPoints(), ThickBar(80, 64, 120, 64));
    LcdClear();
    DrawRadialBandMirrored(80, 64, 40, 40, 90, 91, ColRed);  // straight down either way
    // At 90 degrees, reflecting x changes nothing, so both variants point straight down.
    EXPECT_EQ(LitPoints(), ThickBar(80, 64, 80, 104));
}

TEST_F(TrigTest, BandOverARangeFillsTheRingSector) {
    // Length 5 at radius 30 over 0..90 fills the ring between radius 25 and radius 30.
    DrawRadialBand(80, 64, 5, 30, 0, 90, ColGreen);
    // Between radii 25 and 30 of the lower right quarter; nothing near the centre.
    EXPECT_EQ(PixelAt(80 + 28, 64), ColGreen);
    EXPECT_EQ(PixelAt(80, 64 + 27), ColGreen);
    EXPECT_EQ(PixelAt(80 + 19, 64 + 19), ColGreen);  // 45 degrees, radius about 27
    // The square within 14 pixels of the centre stays dark.
    EXPECT_EQ(CountLitIn(66, 50, 94, 78), 0);
    EXPECT_EQ(CountLitIn(0, 0, 159, 62), 0);  // nothing above the pen at 0 degrees
}

TEST_F(TrigTest, InvalidRangesDrawNothing) {
    // A range draws only when -360 <= from < to <= 361; each pair here breaks one of these
    // conditions.
    const int16_t ranges[][2] = {{100, 100}, {200, 100}, {0, -1},   {-400, -350},
                                 {350, 400}, {360, 362}, {-361, 0}, {-32768, 32767}};
    for (auto [from, to] : ranges) {
        DrawArc(80, 64, 30, from, to, ColWhite);
        DrawRadialBand(80, 64, 10, 30, from, to, ColWhite);
        DrawRadialBandMirrored(80, 64, 10, 30, from, to, ColWhite);
        // All three drawers share one check, so a white pixel from any of them fails the pair.
        EXPECT_EQ(CountPixels(ColWhite), 0) << from << ".." << to;
    }
    // The widest valid range still draws, including both table ends.
    DrawArc(80, 64, 30, -360, 361, ColWhite);
    // 0 degrees at radius 30 lies at (110, 64).
    EXPECT_EQ(PixelAt(110, 64), ColWhite);
}

}  // namespace
