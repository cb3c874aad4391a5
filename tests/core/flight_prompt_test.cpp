/*
 * Drives the flight-timer prompt and the done screen through the screen loop, checking what each
 * draws and where each key leads. Each case seeds globals, points ScreenHandler at the screen, and
 * calls RunPasses or PressAndPass; results are read back from the same globals and the LCD.
 */
#include <gtest/gtest.h>

#include "graphics/image.h"
#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"
#include "test_support.h"

namespace {

class FlightPromptTest : public ::testing::Test {
  protected:
    // Flight time 1:23:45 and run page 1 must survive every key, except YES on a stopped timer,
    // which zeroes the time.
    void SetUp() override {
        PowerOnForTest();
        RunPage = 1;
        FlightHours = 1;
        FlightMinutes = 23;
        FlightSeconds = 45;
    }
    // One pass draws the prompt for the chosen timer state before any check or key press.
    void OpenPrompt(uint8_t running) {
        FlightTimerRunning = running;
        ScreenHandler = FlightPromptScreen;
        RunPasses(1);
    }
};

// Compares columns 56..159, rows 26..109 with the verb and FLIGHT? drawn centred on column 110 in
// Font10.
bool PromptShows(const char* verb) {
    return RegionShowsDrawing(56, 26, 159, 109, [verb] {
        DrawString(110, 45, verb, FontSel10, AlignCentre, ColWhite);
        DrawString(110, 65, "FLIGHT?", FontSel10, AlignCentre, ColWhite);
    });
}

TEST_F(FlightPromptTest, AsksToStartOrStopFromTheTimerState) {
    OpenPrompt(0);
    EXPECT_TRUE(PromptShows("START"));
    EXPECT_TRUE(ShowsImage(5, 42, IconQuestion));
    EXPECT_TRUE(RegionShowsText(0, 111, 52, 127, 26, 112, "NO", FontSel8, AlignCentre, ColWhite));
    EXPECT_TRUE(RegionShowsText(107, 111, 159, 127, 134, 112, "YES", FontSel8, AlignCentre, ColWhite));
    // The middle soft-key slot between NO and YES stays dark.
    EXPECT_EQ(CountLitIn(54, 111, 105, 127), 0);

    OpenPrompt(1);
    EXPECT_TRUE(PromptShows("STOP"));
    EXPECT_FALSE(PromptShows("START"));
}

TEST_F(FlightPromptTest, EveryKeyReturnsAndOnlyYesChangesTheTimer) {
    struct Case {
        uint8_t running, key;
        uint8_t runningAfter, hours, minutes, seconds;
    };
    const Case cases[] = {
        {0, KeyRight, 1, 0, 0, 0},  // a new flight starts from 0:00
        {0, KeyLeft, 0, 1, 23, 45},
        {0, KeyPush, 0, 1, 23, 45},
        {0, KeyPlus, 0, 1, 23, 45},
        {0, KeyMinus, 0, 1, 23, 45},
        {1, KeyRight, 0, 1, 23, 45},  // stopped, the time reached stays
        {1, KeyLeft, 1, 1, 23, 45},
        {1, KeyPush, 1, 1, 23, 45},
    };
    for (const Case& c : cases) {
        // TEST_F runs SetUp once per test, so it is called again to restore the flight time and
        // power-on state for each case.
        SetUp();
        OpenPrompt(c.running);
        PressAndPass(c.key);
        EXPECT_EQ(ScreenHandler, RunScreen) << int(c.running) << " key " << int(c.key);
        EXPECT_EQ(PendingKey, KeyNone);
        EXPECT_EQ(FlightTimerRunning, c.runningAfter) << int(c.running) << " key " << int(c.key);
        EXPECT_EQ(FlightHours, c.hours);
        EXPECT_EQ(FlightMinutes, c.minutes);
        EXPECT_EQ(FlightSeconds, c.seconds);
        EXPECT_EQ(RunPage, 1);
    }
}

TEST_F(FlightPromptTest, StaysUntilAKeyArrives) {
    OpenPrompt(0);
    RunPasses(3);
    EXPECT_EQ(ScreenHandler, FlightPromptScreen);
}

// Set as ReturnScreen below, so the test can see DoneScreen hand control to whatever that pointer
// holds.
void SomeList() { PendingKey = KeyNone; }

TEST(DoneScreen, ShowsDoneAndGoesToTheReturnScreenOnAnyKey) {
    for (uint8_t key : {KeyLeft, KeyRight, KeyPush, KeyPlus, KeyMinus}) {
        PowerOnForTest();
        ScreenHandler = DoneScreen;
        ReturnScreen = SomeList;
        RunPasses(2);
        EXPECT_EQ(ScreenHandler, DoneScreen);
        EXPECT_TRUE(RegionShowsText(61, 26, 159, 109, 110, 55, "DONE", FontSel16, AlignCentre, ColWhite));
        EXPECT_TRUE(ShowsImage(10, 45, IconWarning));
        EXPECT_EQ(CountLitIn(0, 110, 159, 127), 0);  // no soft-key row
        PressAndPass(key);
        EXPECT_EQ(ScreenHandler, SomeList) << int(key);
        EXPECT_EQ(PendingKey, KeyNone);
    }
}

}  // namespace
