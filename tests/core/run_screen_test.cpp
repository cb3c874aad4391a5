/*
 * Drives the run screen through whole loop passes. Tests set slider inputs and keys, run LoopPass
 * through RunPasses or PressAndPass, then check alarm flags, acknowledgement, page turning, the
 * mag check, ZAVO crosses and the way into the menus. The LCD is compared with text or with the
 * picture of the draw routine each page should use. SetUp makes the ZAVO checkbox hook read
 * ZavoChecked, false unless a test sets it. TearDown empties SimulationHost so the hooks don't
 * reach later tests.
 */
#include <gtest/gtest.h>

#include "graphics/lcd.h"
#include "graphics/text.h"
#include "host/simulation.h"
#include "instrument/rpm.h"
#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"
#include "test_support.h"

namespace {

// A plain global because the hook is a captureless lambda that can only read globals.
bool ZavoChecked;

class RunScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PowerOnForTest();
        ZavoChecked = false;
        SimulationHost.ZavoBoxChecked = [] { return ZavoChecked; };
        BlinkPhase = 1;
    }
    void TearDown() override { SimulationHost = {}; }

    static bool Shows(int x0, int y0, int x1, int y1, int16_t x, int16_t y, const char* text, uint8_t font,
                      uint8_t align, uint8_t colour) {
        return TextInkMatches(x0, y0, x1, y1, x, y, text, font, align, colour);
    }
    static bool ShowsMaxValuesTitle() { return Shows(0, 5, 159, 23, 80, 5, "MAX VALUES", FontSel9, AlignCentre, ColWhite); }
    static bool ShowsTimersTitle() { return Shows(0, 5, 159, 23, 80, 5, "TIMERS", FontSel9, AlignCentre, ColWhite); }
    static bool ShowsMagCheckTitle() {
        return Shows(0, 0, 159, 18, 80, 0, "*** MAG CHECK ***", FontSel9, AlignCentre, ColWhite);
    }
    // The flight hours "0" in the left corner and the Hobbs "0.0" in the right one (rows
    // from 16 on may hold the top of a big readout).
    static bool ShowsCorners() {
        return Shows(0, 0, 11, 15, 0, 0, "0", FontSel10, AlignLeft, ColWhite) &&
               Shows(120, 0, 159, 15, 159, 0, "0.0", FontSel10, AlignRight, ColWhite);
    }
    // Samples the four screen corners and the centre (80,64); 5 means a full-screen red cross,
    // whose diagonals meet at the centre.
    static int RedOnTheDiagonals() {
        int red = 0;
        for (auto [x, y] : {std::pair{0, 0}, {159, 127}, {0, 127}, {159, 0}, {80, 64}}) red += PixelAt(x, y) == ColRed;
        return red;
    }
};

// These tests expect an input of 35400 to read 5900 RPM (a factor of 6), at the top of the scale;
// bit 0 of AlarmFlags is channel 1.
TEST_F(RunScreenTest, AlarmAtTheTopOfTheScaleIsShownAndAcknowledgedByAKey) {
    Rpm1Input = 35400;
    RunPasses(1);
    EXPECT_EQ(AlarmFlags, 1u);
    EXPECT_TRUE(AlarmLampBright());
    EXPECT_TRUE(ShowsCorners());
    // The readout 5900 on its red box (columns 45..146, rows 71..107).
    EXPECT_EQ(PixelAt(45, 71), ColRed);
    EXPECT_TRUE(Shows(45, 71, 146, 107, 96, 65, "5900", FontSel24, AlignCentre, ColWhite));

    PressAndPass(KeyLeft);  // acknowledges only: no flight prompt
    EXPECT_EQ(AlarmAcknowledged, 1u);
    EXPECT_FALSE(AlarmLampBright());
    EXPECT_EQ(ScreenHandler, &RunScreen);
    EXPECT_EQ(PixelAt(45, 71), ColRed);  // the box blinks on while the speed stays high
    // Phase 0 is the off half of the blink, when the acknowledged box leaves no red.
    BlinkPhase = 0;
    RunPasses(1);
    EXPECT_EQ(CountPixelsIn(45, 71, 146, 107, ColRed), 0);
}

// 36000 gives 6000 RPM on both channels, so both bits are set. Each key acknowledges one more
// channel, channel 1 first, and only a key with nothing left to acknowledge turns the page.
TEST_F(RunScreenTest, FirstKeyWithBothChannelsInAlarmAcknowledgesChannelOneOnly) {
    Rpm1Input = Rpm2Input = 36000;
    RunPasses(1);
    EXPECT_EQ(AlarmFlags, 3u);
    PressAndPass(KeyPlus);
    EXPECT_EQ(AlarmAcknowledged, 1u);
    EXPECT_EQ(RunPage, 0);
    PressAndPass(KeyPlus);
    EXPECT_EQ(AlarmAcknowledged, 3u);
    EXPECT_EQ(RunPage, 0);
    PressAndPass(KeyPlus);
    EXPECT_EQ(RunPage, 1);
}

// Minus on page 0 and plus on page 2 leave the page as it is.
TEST_F(RunScreenTest, KnobTurnsThePagesWithoutWrapping) {
    PressAndPass(KeyMinus);
    EXPECT_EQ(RunPage, 0);
    PressAndPass(KeyPlus);
    EXPECT_EQ(RunPage, 1);
    RunPasses(1);
    EXPECT_TRUE(ShowsTimersTitle());
    PressAndPass(KeyPlus);
    EXPECT_EQ(RunPage, 2);
    RunPasses(1);
    EXPECT_TRUE(ShowsMaxValuesTitle());
    PressAndPass(KeyPlus);
    EXPECT_EQ(RunPage, 2);
    PressAndPass(KeyMinus);
    EXPECT_EQ(RunPage, 1);
    // Every turn consumes the key, even one that changes nothing.
    EXPECT_EQ(PendingKey, KeyNone);

    RunPage = 3;  // any page number above 2 shows the max values and only steps down
    RunPasses(1);
    EXPECT_TRUE(ShowsMaxValuesTitle());
    PressAndPass(KeyPlus);
    EXPECT_EQ(RunPage, 3);
    PressAndPass(KeyMinus);
    EXPECT_EQ(RunPage, 2);
}

// 30000 raises MaxRpm1 to 5000. The reset on page 2 empties it, and the next pass takes 12000 / 6
// = 2000.
TEST_F(RunScreenTest, LeftKeyResetsTheMaximaOnTheMaxValuesPage) {
    Rpm1Input = 30000;
    RunPasses(1);
    Rpm1Input = 12000;
    RunPage = 2;
    PressAndPass(KeyLeft);
    EXPECT_EQ(MaxRpm1, 0);
    EXPECT_EQ(ScreenHandler, &RunScreen);
    RunPasses(1);
    EXPECT_EQ(MaxRpm1, 2000);  // raised again from the current speed
}

// With the flight timer mode left by power-on, left on the timers page opens the prompt without
// changing the page.
TEST_F(RunScreenTest, LeftKeyOpensTheFlightPromptOnlyInManualMode) {
    RunPage = 1;
    PressAndPass(KeyLeft);
    EXPECT_EQ(ScreenHandler, &FlightPromptScreen);
    EXPECT_EQ(RunPage, 1);

    ScreenHandler = RunScreen;
    // In detect mode the left key is consumed on pages 0 and 1 but changes no screen.
    InstrumentSettings.FlightTimerMode = FlightDetect;
    for (uint8_t page : {0, 1}) {
        RunPage = page;
        PressAndPass(KeyLeft);
        EXPECT_EQ(ScreenHandler, &RunScreen);
        EXPECT_EQ(PendingKey, KeyNone);
    }
}

// The capture uses this pass's speeds: 14400 / 6 = 2400 and 30000 / 6 = 5000, with the countdown
// at 60.
TEST_F(RunScreenTest, RightKeyStartsAndEndsAMagCheckKeepingTheFirstCapture) {
    Rpm1Input = 14400;
    Rpm2Input = 30000;
    PressAndPass(KeyRight);  // captured from this same pass
    EXPECT_EQ(MagCheckCountdown, 60);
    EXPECT_EQ(MagCheckRpm1, 2400);
    EXPECT_EQ(MagCheckRpm2, 5000);
    // 13950 reads 2325 during the check, which now shows its own title in place of the corners.
    Rpm1Input = 13950;
    RunPasses(1);
    EXPECT_TRUE(ShowsMagCheckTitle());
    EXPECT_FALSE(ShowsCorners());
    // A second right key ends the check; the captured speed stays as it was.
    PressAndPass(KeyRight);
    EXPECT_EQ(MagCheckCountdown, 0);
    EXPECT_EQ(MagCheckRpm1, 2400);
    RunPasses(1);
    EXPECT_TRUE(ShowsCorners());

    RunPage = 1;  // it starts on every page, and shows only on the gauge page
    PressAndPass(KeyRight);
    EXPECT_EQ(MagCheckCountdown, 60);
    // A new start takes a fresh capture from the current 2325.
    EXPECT_EQ(MagCheckRpm1, 2325);
    RunPasses(1);
    EXPECT_TRUE(ShowsTimersTitle());
}

// Each case gives the mode, gauge style and whether a mag check runs, with the routine whose
// picture must appear below the corner row and whether the corners show. ROTOR mode and any mag
// check leave the corners out.
TEST_F(RunScreenTest, PagesFollowTheModeAndTheMagCheck) {
    const struct {
        uint8_t mode, style;
        bool magCheck;
        void (*draw)();
        bool corners;
    } cases[] = {
        {ModeSingle, StyleArc, false, [] { DrawArcGaugeScreen(70, 15, 35); }, true},
        {ModeSingle, StyleBar, false, DrawBarGaugeScreen, true},
        {7, StyleBar, false, DrawBarGaugeScreen, true},  // unknown modes show the single gauge
        {ModeDual, StyleBar, false, DrawDualScreen, true},
        {ModeRotor, StyleArc, false, DrawEngineRotorScreen, false},
        {ModeSingle, StyleArc, true, DrawMagCheckSingle, false},
        {ModeDual, StyleArc, true, DrawMagCheckDual, false},
        {ModeRotor, StyleArc, true, DrawMagCheckSingle, false},
    };
    Rpm1Input = 20000;
    Rpm2Input = 25000;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << int(c.style) << " " << c.magCheck);
        InstrumentSettings.Mode = c.mode;
        InstrumentSettings.GaugeStyle = c.style;
        // Any nonzero countdown counts as a running check.
        MagCheckCountdown = c.magCheck ? 30 : 0;
        RunPasses(1);
        // Below the corner row the page is exactly the screen routine's own picture.
        EXPECT_TRUE(RegionShowsDrawing(0, 21, 159, 127, c.draw));
        EXPECT_EQ(ShowsCorners(), c.corners);
    }
}

// ZAVO on channel 1 with the box unchecked has no data, so both single-gauge styles get the full
// red cross.
TEST_F(RunScreenTest, MissingZavoDataCrossesTheSingleGaugeAndItsMagCheck) {
    InstrumentSettings.Channel1.DataSource = SourceZavo;
    RunPasses(1);
    EXPECT_EQ(RedOnTheDiagonals(), 5);
    InstrumentSettings.GaugeStyle = StyleBar;
    RunPasses(1);
    EXPECT_EQ(RedOnTheDiagonals(), 5);
    MagCheckCountdown = 60;
    RunPasses(1);
    EXPECT_TRUE(RegionShowsDrawing(0, 0, 159, 127, [] {
        DrawMagCheckSingle();
        DrawNoDataCross(0, 0, 159, 127);
    }));

    InstrumentSettings.Mode = ModeRotor;  // the rotor mag check shows channel 1 without a cross
    RunPasses(1);
    EXPECT_EQ(CountPixels(ColRed), 0);
    InstrumentSettings.Mode = 7;  // an unknown mode is crossed like SINGLE RPM, mag check included
    RunPasses(1);
    EXPECT_TRUE(RegionShowsDrawing(0, 0, 159, 127, [] {
        DrawMagCheckSingle();
        DrawNoDataCross(0, 0, 159, 127);
    }));

    InstrumentSettings.Mode = ModeSingle;
    MagCheckCountdown = 0;
    RunPage = 1;  // the timers page is never crossed
    RunPasses(1);
    EXPECT_EQ(CountPixels(ColRed), 0);
    RunPage = 0;
    InstrumentSettings.GaugeStyle = StyleArc;  // its readout box stays clear of the centre
    // Checking the box gives the ZAVO channel data again, so the cross goes away.
    ZavoChecked = true;
    RunPasses(1);
    EXPECT_EQ(RedOnTheDiagonals(), 0);
}

// The first push only acknowledges the alarm and leaves the menu state alone; the second opens the
// main menu with cursor and editing reset.
TEST_F(RunScreenTest, KnobPushEntersTheMenusAfterAnyAlarmIsAcknowledged) {
    Rpm1Input = 36000;
    RunPasses(1);
    MenuCursor = 4;
    MenuEditing = 1;
    PressAndPass(KeyPush);
    EXPECT_EQ(AlarmAcknowledged, 1u);
    EXPECT_EQ(ScreenHandler, &RunScreen);
    EXPECT_EQ(MenuCursor, 4);
    PressAndPass(KeyPush);
    EXPECT_EQ(ScreenHandler, &MainMenuScreen);
    EXPECT_EQ(MenuCursor, 0);
    EXPECT_EQ(MenuEditing, 0);
}

// With security on, the push opens the code screen with all four entry digits and the cursor at 0,
// and the run page is kept.
TEST_F(RunScreenTest, KnobPushWithSecurityOnAsksForTheCodeFromZeros) {
    InstrumentSettings.SecurityEnabled = 1;
    for (uint8_t& digit : EntryDigits) digit = 7;
    MenuCursor = 3;
    RunPage = 2;
    PressAndPass(KeyPush);
    EXPECT_EQ(ScreenHandler, &SecurityCodeScreen);
    EXPECT_EQ(MenuCursor, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(EntryDigits[i], 0) << i;
    EXPECT_EQ(RunPage, 2);
}

// Code 9 matches no key, yet it is cleared so it can't block later presses.
TEST_F(RunScreenTest, UnknownKeyCodesAreConsumedWithoutEffect) {
    PendingKey = 9;
    RunPasses(1);
    EXPECT_EQ(PendingKey, KeyNone);
    EXPECT_EQ(RunPage, 0);
    EXPECT_EQ(ScreenHandler, &RunScreen);
    EXPECT_EQ(MagCheckCountdown, 0);
}

}  // namespace
