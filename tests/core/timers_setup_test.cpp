/*
 * Drives the timers setup menu through key presses and drawing passes. Each test checks the
 * cursor, edit mode, step size, stored settings or the screen a key leads to. Open starts at the
 * first item and presses plus to reach a row, so the tests rely on plus moving the cursor one row
 * outside edit mode. The take-off RPM row exists only in FlightDetect mode, which is why several
 * tests set that mode before opening.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "menus/menus.h"
#include "test_support.h"

namespace {

// Row indices in the order the list shows them; ItemTakeoffRpm is present only in FlightDetect
// mode.
enum : int { ItemHobbsRpm, ItemSetHobbsTime, ItemHobbsCode, ItemSetMaintTime, ItemFlight, ItemTakeoffRpm };

class TimersSetupTest : public ::testing::Test {
  protected:
    void SetUp() override { PowerOnForTest(); }
    void Open(int item) {
        ScreenHandler = TimersSetupScreen;
        EnterMenuScreen(0);
        // Outside edit mode each plus moves the cursor down one row, so item presses from row 0
        // reach the row.
        for (int i = 0; i < item; ++i) PressAndPass(KeyPlus);
        ASSERT_EQ(MenuCursor, item);
    }
    bool StepCellLit() {
        RunPasses(1);
        // The step cell is columns 107..159 of rows 112..127; one pass redraws the screen before
        // it is read.
        return CountLitIn(107, 112, 159, 127) > 0;
    }
};

TEST_F(TimersSetupTest, ListHasFiveItemsInManualAndSixInDetect) {
    Open(ItemFlight);
    RunPasses(1);
    // Five items with the cursor on the last: the thumb covers rows 90..105.
    EXPECT_EQ(PixelAt(153, 89), ColBlack);
    EXPECT_EQ(CountPixelsIn(153, 90, 153, 105, ColWhite), 16);
    // Plus on the last row wraps to the first, and minus on the first wraps back to the last.
    PressAndPass(KeyPlus);
    EXPECT_EQ(MenuCursor, ItemHobbsRpm);
    PressAndPass(KeyMinus);
    EXPECT_EQ(MenuCursor, ItemFlight);

    // Push enters edit mode on the flight row, where plus switches the mode to detect instead of
    // moving the cursor.
    PressAndPass(KeyPush);
    PressAndPass(KeyPlus);
    EXPECT_EQ(InstrumentSettings.FlightTimerMode, FlightDetect);
    EXPECT_EQ(MenuCursor, ItemFlight);
    // A second push leaves edit mode, so plus moves the cursor again, now onto the sixth row.
    PressAndPass(KeyPush);
    PressAndPass(KeyPlus);
    EXPECT_EQ(MenuCursor, ItemTakeoffRpm);
    RunPasses(1);
    EXPECT_EQ(MenuTop, 1);  // the list scrolled to show T/O RPM on the last row
    // Red in the last visible row marks the cursor row, as the later MenuRowShows checks expect.
    EXPECT_GT(CountPixelsIn(0, 91, 150, 106, ColRed), 0);
    PressAndPass(KeyPlus);
    EXPECT_EQ(MenuCursor, ItemHobbsRpm);

    // "-" in edit mode switches back; T/O RPM goes again.
    Open(ItemFlight);
    PressAndPass(KeyPush);
    PressAndPass(KeyMinus);
    EXPECT_EQ(InstrumentSettings.FlightTimerMode, FlightManual);
    PressAndPass(KeyPush);
    PressAndPass(KeyPlus);
    EXPECT_EQ(MenuCursor, ItemHobbsRpm);
}

TEST_F(TimersSetupTest, RightKeyCyclesTheStepOnlyOnTheNumericRows) {
    InstrumentSettings.FlightTimerMode = FlightDetect;
    for (int item : {ItemSetHobbsTime, ItemHobbsCode, ItemSetMaintTime, ItemFlight}) {
        SCOPED_TRACE(item);
        Open(item);
        PressAndPass(KeyRight);
        // On rows without a number, the right key leaves the step at 1 and no step cell is drawn.
        EXPECT_EQ(EditStep, 1);
        EXPECT_FALSE(StepCellLit());
    }
    for (int item : {ItemHobbsRpm, ItemTakeoffRpm}) {
        SCOPED_TRACE(item);
        Open(item);
        EXPECT_TRUE(StepCellLit());
        // Each right press multiplies the step by ten up to 1000, and the next press returns it to
        // 1.
        for (int step : {10, 100, 1000, 1}) {
            PressAndPass(KeyRight);
            EXPECT_EQ(EditStep, step);
        }
        PressAndPass(KeyRight);
        PressAndPass(KeyMinus);  // a cursor move sets the step back to 1
        EXPECT_EQ(EditStep, 1);
    }
}

TEST_F(TimersSetupTest, RpmValuesWrapOnTheWouldBeValue) {
    struct Case {
        int item;
        int32_t start;
        int step;
        uint8_t key;
        int32_t expected;
    };
    // Values run 100..99000, and the wrap depends on the value a step would give. 99000 + 1 leaves
    // the range and becomes 100, and 150 - 100 = 50 becomes 99000. 98500 + 1000 = 99500 becomes
    // 100, while 1000 + 1000 stays at 2000.
    const Case cases[] = {
        {ItemHobbsRpm, 99000, 1, KeyPlus, 100},   {ItemHobbsRpm, 100, 1, KeyMinus, 99000},
        {ItemHobbsRpm, 150, 100, KeyMinus, 99000}, {ItemHobbsRpm, 1000, 1000, KeyPlus, 2000},
        {ItemTakeoffRpm, 98500, 1000, KeyPlus, 100}, {ItemTakeoffRpm, 2000, 10, KeyMinus, 1990},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " from " + std::to_string(c.start));
        PowerOnForTest();
        InstrumentSettings.FlightTimerMode = FlightDetect;
        int32_t& value = c.item == ItemHobbsRpm ? InstrumentSettings.HobbsRpm : InstrumentSettings.TakeoffRpm;
        value = c.start;
        Open(c.item);
        PressAndPass(KeyPush);
        // Right presses raise the step by tens from 1 until it reaches c.step, for example twice
        // for a step of 100.
        for (int s = 1; s < c.step; s *= 10) PressAndPass(KeyRight);
        PressAndPass(c.key);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(MenuCursor, c.item);
    }
}

TEST_F(TimersSetupTest, RowsShowTheirTexts) {
    InstrumentSettings.FlightTimerMode = FlightDetect;
    InstrumentSettings.HobbsRpm = 1500;
    InstrumentSettings.TakeoffRpm = 1200;
    const char* const rows[] = {"HOBBS RPM: 1500", "SET HOBBS TIME", "HOBBS CODE", "SET MAINT TIME", "FLIGHT: DETECT",
                                "T/O RPM: 1200"};
    for (int item = ItemHobbsRpm; item <= ItemTakeoffRpm; ++item) {
        SCOPED_TRACE(rows[item]);
        Open(item);
        RunPasses(1);
        // Rows are counted from MenuTop, so after the list scrolls the sixth item shows on row
        // item - 1; the cursor row is red.
        EXPECT_TRUE(MenuRowShows(item - MenuTop, rows[item], ColRed));
        EXPECT_TRUE(RegionShowsDrawing(0, 0, 159, 25, [] { DrawScreenTitle("TIMERS", "SETUP"); }));
    }
    InstrumentSettings.FlightTimerMode = FlightManual;
    Open(ItemHobbsRpm);
    RunPasses(1);
    // In manual mode the flight row is white, because the cursor is on the first row.
    EXPECT_TRUE(MenuRowShows(ItemFlight, "FLIGHT: MANUAL", ColWhite));
}

struct OpenCase {
    const char* name;
    int item;
    uint16_t hobbsCode;
    ScreenRoutine to;
    uint8_t digits[6];
};

TEST_F(TimersSetupTest, EntriesPrepareTheDigitsAndOpenTheirScreens) {
    // With 123 hours and 45 hundredths, a direct Hobbs time entry fills the six digits as 0123 and
    // 45. When a code is set, the time row and the code row both open code screens, with the first
    // four digits zeroed and the last two keeping the 9s. A maintenance time of 7 hours sets the
    // first three digits to 007 and leaves the rest.
    const OpenCase cases[] = {
        {"time, no code", ItemSetHobbsTime, 0, SetHobbsTimeScreen, {0, 1, 2, 3, 4, 5}},
        {"time behind a code", ItemSetHobbsTime, 4321, EnterHobbsCodeScreen, {0, 0, 0, 0, 9, 9}},
        {"hobbs code", ItemHobbsCode, 4321, CurrentHobbsCodeScreen, {0, 0, 0, 0, 9, 9}},
        {"maintenance", ItemSetMaintTime, 0, SetMaintTimeScreen, {0, 0, 7, 9, 9, 9}},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        PowerOnForTest();
        HobbsHours = 123;
        HobbsHundredths = 45;
        MaintHours = 7;
        InstrumentSettings.HobbsCode = c.hobbsCode;
        for (uint8_t& d : EntryDigits) d = 9;  // whatever an earlier entry left
        Open(c.item);
        PressAndPass(KeyRight);  // no effect on an entry row
        PressAndPass(KeyPush);
        // Every entry resets the cursor and edit mode before handing over to the screen it opens.
        EXPECT_EQ(ScreenHandler, c.to);
        EXPECT_EQ(MenuCursor, 0);
        EXPECT_EQ(MenuEditing, 0);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(EntryDigits[i], c.digits[i]) << "digit " << i;
    }
}

TEST_F(TimersSetupTest, BackReturnsToTheTimersEntryOfTheMainMenu) {
    InstrumentSettings.FlightTimerMode = FlightDetect;
    Open(ItemTakeoffRpm);
    PressAndPass(KeyPush);
    // Right sets a step on the RPM row, and left must still reset it to 1 on leaving.
    PressAndPass(KeyRight);
    PressAndPass(KeyLeft);
    // Left leaves the setup screen for the main menu, with its cursor on item 1.
    EXPECT_EQ(ScreenHandler, MainMenuScreen);
    EXPECT_EQ(MenuCursor, 1);
    EXPECT_EQ(MenuEditing, 0);
    EXPECT_EQ(EditStep, 1);
}

}  // namespace
