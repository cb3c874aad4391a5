/*
 * Checks the run screen's pages by drawing each page routine alone on a cleared LCD. Each test
 * sets the globals the routine reads, calls Draw, then asks TextInkMatches whether the pixels of
 * one colour inside a rectangle are exactly the ink of a given string, so the checks don't depend
 * on glyph shapes. Boxes, crosses and soft-key frames are checked with single pixels or pixel
 * counts instead. SetUp powers on and fixes BlinkPhase at 1, so each test starts in the same blink
 * phase unless it sets another.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "screens/screens.h"
#include "test_support.h"

namespace {

class RunPagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PowerOnForTest();
        // Blinking elements are drawn according to this phase, so tests that check blinking set it
        // themselves.
        BlinkPhase = 1;
        LcdClear();
    }
    // Clearing first keeps pixels from an earlier draw in the same test from counting as this
    // page's ink.
    static void Draw(void (*page)()) {
        LcdClear();
        page();
    }
};

// The big readout is the current speed minus the captured one: 2325 - 2400 = -75, shown with its
// sign.
TEST_F(RunPagesTest, SingleMagCheckShowsTheSignedDropInBigDigits) {
    MagCheckRpm1 = 2400;
    Rpm1 = 2325;
    Draw(DrawMagCheckSingle);
    EXPECT_TRUE(TextInkMatches(0, 19, 159, 109, 80, 30, "-75", FontSel34, AlignCentre, ColWhite));
    EXPECT_TRUE(TextInkMatches(0, 110, 159, 127, 80, 113, "ENGINE RPM", FontSel8, AlignCentre, ColGrey));
    EXPECT_TRUE(TextInkMatches(0, 0, 159, 18, 80, 0, "*** MAG CHECK ***", FontSel9, AlignCentre, ColWhite));

    InstrumentSettings.Channel1.DisplayUnits = UnitsPercent;  // still RPM, no sign, no box
    std::strcpy(InstrumentSettings.Channel1.Label, "PROP");
    // With the speed above the capture, 2500 - 2400 = 100 is shown without a plus sign.
    Rpm1 = 2500;
    Draw(DrawMagCheckSingle);
    EXPECT_TRUE(TextInkMatches(0, 19, 159, 109, 80, 30, "100", FontSel34, AlignCentre, ColWhite));
    // The caption is the channel label followed by " RPM".
    EXPECT_TRUE(TextInkMatches(0, 110, 159, 127, 80, 113, "PROP RPM", FontSel8, AlignCentre, ColGrey));
    // Neither colour appears anywhere, so no caution or alarm marking is drawn on the mag check.
    EXPECT_EQ(CountPixels(ColYellow) + CountPixels(ColRed), 0);
}

// Channel 1 takes the upper half and channel 2 the lower one; 5100 - 5000 = 100 for the second
// readout.
TEST_F(RunPagesTest, DualMagCheckShowsBothDropsAndTheDualCrosses) {
    MagCheckRpm1 = 2400;
    Rpm1 = 2325;
    MagCheckRpm2 = 5000;
    Rpm2 = 5100;
    std::strcpy(InstrumentSettings.Channel2.Label, "ROTOR");
    Draw(DrawMagCheckDual);
    EXPECT_TRUE(TextInkMatches(0, 19, 159, 57, 80, 16, "-75", FontSel24, AlignCentre, ColWhite));
    EXPECT_TRUE(TextInkMatches(0, 72, 159, 112, 80, 71, "100", FontSel24, AlignCentre, ColWhite));
    EXPECT_TRUE(TextInkMatches(0, 58, 159, 70, 80, 58, "ENGINE RPM", FontSel8, AlignCentre, ColGrey));
    EXPECT_TRUE(TextInkMatches(0, 113, 159, 127, 80, 113, "ROTOR RPM", FontSel8, AlignCentre, ColGrey));
    EXPECT_EQ(CountPixels(ColRed), 0);

    // The ZAVO box is unchecked after PowerOnForTest, so a ZAVO channel has no data and its half
    // gets a red cross from (0,78) to (159,127).
    InstrumentSettings.Channel2.DataSource = SourceZavo;
    Draw(DrawMagCheckDual);
    for (auto [x, y] : {std::pair{0, 78}, {159, 127}, {0, 127}, {159, 78}}) EXPECT_EQ(PixelAt(x, y), ColRed);
    // The upper half, still fed by channel 1, stays uncrossed.
    EXPECT_NE(PixelAt(0, 23), ColRed);
    // With both channels on ZAVO the cross spans the whole screen instead of the two halves.
    InstrumentSettings.Channel1.DataSource = SourceZavo;
    Draw(DrawMagCheckDual);
    for (auto [x, y] : {std::pair{0, 0}, {159, 127}, {0, 127}, {159, 0}}) EXPECT_EQ(PixelAt(x, y), ColRed);
    // A lower-half corner is no longer red, so a half cross isn't drawn alongside the full one.
    EXPECT_NE(PixelAt(0, 78), ColRed);
}

// Where DrawString would put a text, without leaving it on the LCD.
std::pair<int, int> TextSpan(int16_t x, int16_t y, const char* text, uint8_t font, uint8_t align) {
    // The whole buffer is saved and put back, so only TextStartX and TextEndX keep what DrawString
    // set.
    uint8_t shown[sizeof LcdBuffer];
    std::memcpy(shown, LcdBuffer, sizeof shown);
    DrawString(x, y, text, font, align, ColWhite);
    std::memcpy(LcdBuffer, shown, sizeof shown);
    return {TextStartX, TextEndX};
}

// The highlight box of a max-values line: columns TextStartX - 2 .. TextEndX - 1 of the
// text at x 85, rows y + 1 .. y + 16.
struct MaxLine {
    const char* text;
    int16_t y;
};

// Checks two opposite corners are in the box colour and that a pixel just past each of the four
// edges isn't, so the box neither shrinks nor spills over. For a text inked over columns 85..120,
// left is 83 and right is 119. Then the digits must be the ink of the text in the digits colour.
void ExpectMaxLineBox(const MaxLine& line, uint8_t box, uint8_t digits) {
    const auto [start, end] = TextSpan(85, line.y, line.text, FontSel9, AlignLeft);
    const int left = start - 2, right = end - 1, top = line.y + 1, bottom = line.y + 16;
    SCOPED_TRACE(line.text);
    EXPECT_EQ(PixelAt(left, top), box);
    EXPECT_EQ(PixelAt(right, bottom), box);
    EXPECT_NE(PixelAt(left - 1, top + 5), box);
    EXPECT_NE(PixelAt(right + 1, top + 5), box);
    EXPECT_NE(PixelAt(left + 5, top - 1), box);
    EXPECT_NE(PixelAt(left + 5, bottom + 1), box);
    EXPECT_TRUE(TextInkMatches(left, top, right, bottom, 85, line.y, line.text, FontSel9, AlignLeft, digits));
}

// Both blink phases must give the same yellow box, so a caution box doesn't blink.
TEST_F(RunPagesTest, MaxValueInCautionShowsASteadyYellowBoxWithBlackDigitsOnBothLines) {
    InstrumentSettings.Channel1.DisplayUnits = UnitsPercent;
    MaxRpm1 = 5600;
    // Both lines are checked in each phase: the RPM line at y 30 and the percent line at y 49.
    for (uint8_t phase : {0, 1}) {
        BlinkPhase = phase;
        Draw(DrawMaxValuesPage);
        for (const MaxLine& line : {MaxLine{"5600", 30}, MaxLine{"93%", 49}}) ExpectMaxLineBox(line, ColYellow, ColBlack);
    }
}

// MaxRpm1 is 0 after PowerOnForTest, below the low alarm; in phase 1 the box is red with white
// digits.
TEST_F(RunPagesTest, MaxValueOfZeroBlinksRedBelowTheLowAlarmEvenWithTheAlarmOff) {
    InstrumentSettings.Channel1.DisplayUnits = UnitsPercent;
    Draw(DrawMaxValuesPage);
    for (const MaxLine& line : {MaxLine{"0", 30}, MaxLine{"0%", 49}}) ExpectMaxLineBox(line, ColRed, ColWhite);
    // In phase 0 the red box is gone and the percent digits remain as plain white text.
    BlinkPhase = 0;
    Draw(DrawMaxValuesPage);
    EXPECT_EQ(CountPixels(ColRed), 0);
    EXPECT_TRUE(TextInkMatches(80, 49, 159, 67, 85, 49, "0%", FontSel9, AlignLeft, ColWhite));
}

// ROTOR mode uses fixed captions whatever the labels say; SINGLE has no second line.
TEST_F(RunPagesTest, MaxValuesPageCaptionsFollowTheMode) {
    std::strcpy(InstrumentSettings.Channel1.Label, "LEFT");
    std::strcpy(InstrumentSettings.Channel2.Label, "RIGHT");
    MaxRpm1 = 3000;
    MaxRpm2 = 4000;
    const struct {
        uint8_t mode;
        const char *first, *second;
    } cases[] = {{ModeSingle, "LEFT:", nullptr}, {ModeDual, "LEFT:", "RIGHT:"}, {ModeRotor, "ENGINE:", "ROTOR:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        InstrumentSettings.Mode = c.mode;
        Draw(DrawMaxValuesPage);
        EXPECT_TRUE(TextInkMatches(0, 5, 159, 23, 80, 5, "MAX VALUES", FontSel9, AlignCentre, ColWhite));
        EXPECT_TRUE(TextInkMatches(0, 30, 84, 48, 0, 30, c.first, FontSel9, AlignLeft, ColGrey));
        EXPECT_TRUE(TextInkMatches(85, 30, 159, 48, 85, 30, "3000", FontSel9, AlignLeft, ColWhite));
        if (c.second) {
            EXPECT_TRUE(TextInkMatches(0, 68, 84, 86, 0, 68, c.second, FontSel9, AlignLeft, ColGrey));
            EXPECT_TRUE(TextInkMatches(85, 68, 159, 86, 85, 68, "4000", FontSel9, AlignLeft, ColWhite));
        } else {
            EXPECT_EQ(CountLitIn(0, 49, 159, 109), 0);  // nothing between the block and the soft keys
        }
        // The soft-key frame without the knob symbol, RESET in the left cell.
        EXPECT_EQ(CountPixelsIn(0, 110, 159, 110, ColWhite), 160);
        // Cell dividers at columns 53 and 106 run the 18 rows from 110 to 127.
        EXPECT_EQ(CountPixelsIn(53, 110, 53, 127, ColWhite), 18);
        EXPECT_EQ(CountPixelsIn(106, 110, 106, 127, ColWhite), 18);
        // The middle and right cells stay empty.
        EXPECT_EQ(CountLitIn(54, 111, 105, 127) + CountLitIn(107, 111, 159, 127), 0);
        EXPECT_TRUE(TextInkMatches(0, 111, 52, 127, 26, 112, "RESET", FontSel8, AlignCentre, ColWhite));
    }
}

// The percent line is MaxRpm2 over channel 2's Rpm100: 3000 * 100 / 4000 = 75, drawn at y 88 under
// channel 2's RPM line at y 68.
TEST_F(RunPagesTest, SecondChannelPercentLineUsesItsOwnReference) {
    InstrumentSettings.Mode = ModeDual;
    InstrumentSettings.Channel2.DisplayUnits = UnitsPercent;
    InstrumentSettings.Channel2.Rpm100 = 4000;
    MaxRpm2 = 3000;
    Draw(DrawMaxValuesPage);
    EXPECT_TRUE(TextInkMatches(85, 88, 159, 106, 85, 88, "75%", FontSel9, AlignLeft, ColWhite));
    EXPECT_EQ(CountLitIn(85, 49, 159, 66), 0);  // channel 1 shows RPM only
}

// 12 hours 57 hundredths shows as 12.5: the hundredths are cut to tenths, not rounded to 12.6.
TEST_F(RunPagesTest, HobbsShowsTruncatedTenthsInTheCornerAndOnTheTimersPage) {
    HobbsHours = 12;
    HobbsHundredths = 57;
    Draw(DrawHobbsCorner);
    EXPECT_TRUE(TextInkMatches(0, 0, 159, 20, 159, 0, "12.5", FontSel10, AlignRight, ColWhite));
    Draw(TimersPage);
    EXPECT_TRUE(TextInkMatches(85, 60, 159, 78, 85, 60, "12.5", FontSel9, AlignLeft, ColWhite));

    // Five-digit hours still fit in the corner, and 99 hundredths gives .9 rather than rounding up
    // to 10001.0.
    HobbsHours = 10000;
    HobbsHundredths = 99;
    Draw(DrawHobbsCorner);
    EXPECT_TRUE(TextInkMatches(0, 0, 159, 20, 159, 0, "10000.9", FontSel10, AlignRight, ColWhite));
}

// Flight time is drawn in fixed columns: hours at 85, colon at 95 and minutes with a leading zero
// at 102. Maintenance shows whole hours with "Hrs", leaving its 30 minutes out.
TEST_F(RunPagesTest, TimersPageListsFlightHobbsAndMaintenance) {
    FlightHours = 3;
    FlightMinutes = 7;
    MaintHours = 25;
    MaintMinutes = 30;
    Draw(TimersPage);
    EXPECT_TRUE(TextInkMatches(0, 5, 159, 23, 80, 5, "TIMERS", FontSel9, AlignCentre, ColWhite));
    EXPECT_EQ(CountPixelsIn(0, 25, 159, 25, ColWhite), 160);
    const struct {
        int16_t x, y;
        const char* text;
        uint8_t colour;
    } lines[] = {{0, 40, "FLIGHT:", ColGrey}, {85, 40, "3", ColWhite},     {95, 40, ":", ColWhite},
                 {102, 40, "07", ColWhite},   {0, 60, "HOBBS:", ColGrey}, {85, 60, "0.0", ColWhite},
                 {0, 80, "MAINT:", ColGrey},  {85, 80, "25Hrs", ColWhite}};
    for (const auto& line : lines) {
        // The right edge comes from the string's own extent, so the rectangle holds only that
        // string and not a neighbour on the same row, such as "3" next to ":".
        const int right = TextSpan(line.x, line.y, line.text, FontSel9, AlignLeft).second - 1;
        EXPECT_TRUE(TextInkMatches(line.x, line.y, right, line.y + 18, line.x, line.y, line.text, FontSel9, AlignLeft,
                                   line.colour))
            << line.text;
    }
    EXPECT_EQ(CountLitIn(0, 100, 159, 127), 0);  // no soft-key row
}

// The colon is hidden only when the timer runs and BlinkPhase is 1; a stopped timer always shows
// it.
TEST_F(RunPagesTest, FlightColonBlinksOnlyWhileTheTimerRuns) {
    FlightHours = 1;
    FlightMinutes = 5;
    const struct {
        uint8_t running, phase;
        bool colon;
    } cases[] = {{0, 0, true}, {0, 1, true}, {1, 0, true}, {1, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.running) << " " << int(c.phase));
        FlightTimerRunning = c.running;
        BlinkPhase = c.phase;
        Draw(DrawFlightTimeCorner);
        // Fixed columns: hours at 0, colon at 12, minutes at 20.
        EXPECT_TRUE(TextInkMatches(0, 0, 11, 20, 0, 0, "1", FontSel10, AlignLeft, ColWhite));
        // When the colon is hidden the screen has no ink where DrawString would put one, so the
        // match fails, which is what a false colon expects.
        EXPECT_EQ(TextInkMatches(12, 0, 19, 20, 12, 0, ":", FontSel10, AlignLeft, ColWhite), c.colon);
        // Nothing else may be drawn in the colon's columns either.
        EXPECT_EQ(CountLitIn(12, 0, 19, 20) > 0, c.colon);
        EXPECT_TRUE(TextInkMatches(20, 0, 60, 20, 20, 0, "05", FontSel10, AlignLeft, ColWhite));
        Draw(TimersPage);
        // On the timers page the colon sits in columns 95..101, between the hours and the minutes
        // at 102.
        EXPECT_EQ(CountLitIn(95, 40, 101, 58) > 0, c.colon);
        EXPECT_TRUE(TextInkMatches(102, 40, 159, 58, 102, 40, "05", FontSel9, AlignLeft, ColWhite));
    }
}

}  // namespace
