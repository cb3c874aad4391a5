/*
 * Drives the main menu and the misc-setup screens through the simulation, then checks both the
 * pixels drawn and the shared menu globals left behind. SetUp powers the instrument on and routes
 * the simulation's bus check to the ZavoBox flag, so tests can flip the bus status between passes.
 * Open installs a screen the way its parent would and lets it draw once. Press adds the pass that
 * redraws after the key. Screen content is compared against reference drawings made with the same
 * text and image calls.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "graphics/image.h"
#include "graphics/lcd.h"
#include "graphics/text.h"
#include "host/simulation.h"
#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"
#include "test_support.h"

namespace {

// Bus status returned to the simulation host; SetUp clears it, so the information screen starts by
// showing the error text.
bool ZavoBox;

class MenuScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PowerOnForTest();
        ZavoBox = false;
        // The lambda reads the flag on every call, so a change takes effect on the next pass
        // without reinstalling it.
        SimulationHost.ZavoBoxChecked = [] { return ZavoBox; };
    }
    // Opens a screen the way its parent does and lets it draw once.
    static void Open(ScreenRoutine screen, uint8_t cursor = 0) {
        ScreenHandler = screen;
        // The framework tests show that this also zeroes MenuTop and MenuEditing and sets EditStep
        // to 1.
        EnterMenuScreen(cursor);
        RunPasses(1);
    }
    // A key, then the pass that draws its outcome.
    static void Press(uint8_t key) {
        PressAndPass(key);
        RunPasses(1);
    }
};

constexpr int RowHeight = 15;
// Text top of visible row n: row 0 at y 27, row 4, the last, at y 91.
int RowTop(int row) { return 27 + 16 * row; }

bool LeftKeyShows(const char* text) {
    // The left soft-key cell, columns 0..52 and rows 111..127, must hold only this text centred on
    // column 26 at y 112.
    return RegionShowsText(0, 111, 52, 127, 26, 112, text, FontSel8, AlignCentre, ColWhite);
}

// ---- Main menu ----

bool MainMenuShows(const char* caption, const uint8_t* icon) {
    // The icon sits at (10, 45), with two centred caption lines in the area to its right.
    return ShowsImage(10, 45, icon) && RegionShowsDrawing(60, 26, 150, 109, [caption] {
               DrawString(108, 50, caption, FontSel10, AlignCentre, ColWhite);
               DrawString(108, 68, "SETUP", FontSel10, AlignCentre, ColWhite);
           });
}

TEST_F(MenuScreensTest, MainMenuTurnsThroughItsEntriesBothWays) {
    Open(MainMenuScreen);
    EXPECT_TRUE(MainMenuShows("RPM", IconRpmSetup));
    // With three entries the thumb moves 25 rows per entry: 760 / 3 = 253, and entry c starts at
    // 30 + 253·c / 10, giving 30, 55 and 80.
    EXPECT_EQ(ScrollThumbRows(), std::make_pair(30, 55));
    EXPECT_TRUE(LeftKeyShows("EXIT"));

    // Minus from entry 0 wraps to the last entry.
    Press(KeyMinus);
    EXPECT_EQ(MenuCursor, 2);
    EXPECT_TRUE(MainMenuShows("MISC", IconMiscSetup));
    EXPECT_EQ(ScrollThumbRows(), std::make_pair(80, 105));

    Press(KeyMinus);
    EXPECT_TRUE(MainMenuShows("TIMERS", IconTimersSetup));
    EXPECT_EQ(ScrollThumbRows(), std::make_pair(55, 80));

    Press(KeyPlus);
    Press(KeyPlus);
    EXPECT_EQ(MenuCursor, 0);
    EXPECT_TRUE(MainMenuShows("RPM", IconRpmSetup));

    // Right is not used here, so the screen and the cursor stay put.
    Press(KeyRight);
    EXPECT_EQ(ScreenHandler, MainMenuScreen);
    EXPECT_EQ(MenuCursor, 0);
}

TEST_F(MenuScreensTest, MainMenuOpensEachSetupOnItsFirstRow) {
    const ScreenRoutine opened[] = {RpmSetupScreen, TimersSetupScreen, MiscSetupScreen};
    for (uint8_t entry = 0; entry < 3; ++entry) {
        Open(MainMenuScreen, entry);
        // These stray values must be reset by opening a setup screen, except PendingCode, which
        // must survive.
        EditStep = 100;
        MenuTop = 3;
        PendingCode = 1234;
        PressAndPass(KeyPush);
        EXPECT_EQ(ScreenHandler, opened[entry]) << int(entry);
        EXPECT_EQ(MenuCursor, 0);
        EXPECT_EQ(MenuTop, 0);
        EXPECT_EQ(MenuEditing, 0);
        EXPECT_EQ(EditStep, 1);
        EXPECT_EQ(PendingCode, 1234);
    }
}

TEST_F(MenuScreensTest, ExitFromAnyEntryLeavesTheMenusWithTheCursorReset) {
    for (uint8_t entry = 0; entry < 3; ++entry) {
        Open(MainMenuScreen, entry);
        EditStep = 10;
        // From any entry, Left leaves the menus for the run screen.
        PressAndPass(KeyLeft);
        EXPECT_EQ(ScreenHandler, RunScreen) << int(entry);
        EXPECT_EQ(MenuCursor, 0);
        EXPECT_EQ(MenuTop, 0);
        EXPECT_EQ(MenuEditing, 0);
        EXPECT_EQ(EditStep, 1);
    }
}

// ---- Misc setup ----

TEST_F(MenuScreensTest, MiscSetupListColoursAndWraps) {
    Open(MiscSetupScreen);
    const char* const items[] = {"BACKLIGHT", "SECURITY SETUP", "INFORMATION", "DEFAULT SETTINGS"};
    for (uint8_t cursor : {0, 1, 2, 3}) {
        // Setting the cursor directly and redrawing checks every highlight position without using
        // keys.
        MenuCursor = cursor;
        RunPasses(1);
        for (int row = 0; row < 4; ++row)
            EXPECT_TRUE(MenuRowShows(row, items[row], row == cursor ? ColRed : ColWhite)) << int(cursor) << row;
        EXPECT_EQ(CountLitIn(0, RowTop(4), 150, 109), 0);
        // With four entries 760 / 4 = 190, so the 19-row thumb starts at 30 + 19·cursor. For
        // example, cursor 3 gives rows 87..106.
        EXPECT_EQ(ScrollThumbRows(), std::make_pair((190 * cursor + 300) / 10, (190 * cursor + 300) / 10 + 19));
        EXPECT_TRUE(LeftKeyShows("BACK"));
    }
    // The loop left the cursor on 3, so Plus wraps to 0 and Minus comes back to 3.
    Press(KeyPlus);
    EXPECT_EQ(MenuCursor, 0);
    Press(KeyMinus);
    EXPECT_EQ(MenuCursor, 3);
    Press(KeyLeft);
    EXPECT_EQ(ScreenHandler, MainMenuScreen);
    // Back reselects the MISC entry, index 2, on the main menu.
    EXPECT_EQ(MenuCursor, 2);
    EXPECT_TRUE(MainMenuShows("MISC", IconMiscSetup));
}

TEST_F(MenuScreensTest, MiscSetupOpensItsScreens) {
    const ScreenRoutine opened[] = {BacklightScreen, SecuritySetupScreen, InfoScreen, DefaultSettingsScreen};
    for (uint8_t item = 0; item < 4; ++item) {
        Open(MiscSetupScreen, item);
        // A non-default step shows which of the opened screens reset it.
        EditStep = 10;
        PressAndPass(KeyPush);
        EXPECT_EQ(ScreenHandler, opened[item]) << int(item);
        EXPECT_EQ(MenuCursor, 0);
        // The backlight screen takes the menu state as it is.
        EXPECT_EQ(EditStep, item == 0 ? 10 : 1);
    }
}

// ---- Backlight ----

// Last column of the red level bar, or -1 when there is none.
int BarEnd() {
    int end = -1;
    for (int x = 0; x < LcdWidth; ++x)
        if (PixelAt(x, 89) == ColRed) end = x;
    return end;
}

TEST_F(MenuScreensTest, BacklightStaysWithinTenToHundred) {
    Open(MiscSetupScreen);
    PressAndPass(KeyPush);
    // Push only switches the handler; this pass draws the backlight screen.
    RunPasses(1);
    ASSERT_EQ(ScreenHandler, BacklightScreen);
    EXPECT_EQ(InstrumentSettings.Backlight, 100);
    EXPECT_TRUE(RegionShowsDrawing(0, 0, 159, 82, [] {
        DrawScreenTitle("BACKLIGHT", "");
        DrawString(80, 30, "USE THE ROTARY", FontSel8, AlignCentre, ColWhite);
        DrawString(80, 45, "CONTROL TO ADJUST", FontSel8, AlignCentre, ColWhite);
        DrawString(80, 60, "THE BACKLIGHT", FontSel8, AlignCentre, ColWhite);
    }));
    // The fill reaches column 150, where the frame is drawn over it.
    EXPECT_EQ(CountPixelsIn(11, 84, 149, 94, ColRed), 139 * 11);
    EXPECT_EQ(PixelAt(150, 89), ColWhite);
    // Plus at 100 clamps instead of wrapping.
    Press(KeyPlus);
    EXPECT_EQ(InstrumentSettings.Backlight, 100);

    for (int i = 0; i < 9; ++i) Press(KeyMinus);
    EXPECT_EQ(InstrumentSettings.Backlight, 10);
    // Each 10 % adds 14 columns to a fill that starts at column 11. Level 10 ends at 24, level 20
    // at 38, and level 100 at 150.
    EXPECT_EQ(BarEnd(), 24);
    EXPECT_EQ(CountPixelsIn(11, 84, 24, 94, ColRed), 14 * 11);
    EXPECT_EQ(CountPixelsIn(25, 84, 149, 94, ColRed), 0);
    // The white frame is drawn over the fill.
    EXPECT_EQ(PixelAt(10, 83), ColWhite);
    EXPECT_EQ(PixelAt(150, 95), ColWhite);
    // Minus at 10 clamps at the lower bound.
    Press(KeyMinus);
    EXPECT_EQ(InstrumentSettings.Backlight, 10);

    Press(KeyPlus);
    EXPECT_EQ(InstrumentSettings.Backlight, 20);
    EXPECT_EQ(BarEnd(), 38);

    Press(KeyRight);
    EXPECT_EQ(ScreenHandler, BacklightScreen);
    // Both Left and Push return to misc setup with the cursor on BACKLIGHT, index 0, whatever
    // MenuCursor held before.
    for (uint8_t key : {KeyLeft, KeyPush}) {
        ScreenHandler = BacklightScreen;
        MenuCursor = 3;
        PressAndPass(key);
        EXPECT_EQ(ScreenHandler, MiscSetupScreen);
        EXPECT_EQ(MenuCursor, 0);
    }
}

// ---- Security setup ----

TEST_F(MenuScreensTest, SecurityOffHasOneRowAndTheKnobCannotMove) {
    Open(SecuritySetupScreen);
    EXPECT_TRUE(MenuRowShows(0, "SECURITY: OFF", ColRed));
    // With security off, only row 0 exists.
    EXPECT_EQ(CountLitIn(0, RowTop(1), 150, 109), 0);
    // Columns 153..159 are where a scroll bar would be drawn.
    EXPECT_EQ(CountPixelsIn(153, 26, 159, 109, ColWhite), 0);  // no scroll bar
    // Outside edit mode the knob neither moves the one-row cursor nor changes the setting.
    for (uint8_t key : {KeyPlus, KeyMinus}) {
        Press(key);
        EXPECT_EQ(MenuCursor, 0) << int(key);
    }
    EXPECT_EQ(InstrumentSettings.SecurityEnabled, 0);
    Press(KeyLeft);
    EXPECT_EQ(ScreenHandler, MiscSetupScreen);
    // Back reselects SECURITY SETUP, index 1.
    EXPECT_EQ(MenuCursor, 1);
}

TEST_F(MenuScreensTest, SwitchingSecurityOnShowsChangeCode) {
    Open(SecuritySetupScreen);
    Press(KeyPush);
    ASSERT_EQ(MenuEditing, 1);
    // In edit mode Plus toggles the setting, and the cursor stays on row 0.
    Press(KeyPlus);
    EXPECT_EQ(InstrumentSettings.SecurityEnabled, 1);
    EXPECT_EQ(MenuCursor, 0);
    // Editing: the label white, the value red.
    EXPECT_TRUE(RegionShowsDrawing(0, RowTop(0), 150, RowTop(0) + RowHeight, [] {
        // DrawString returns the column after the label, which is where the value starts.
        const int16_t x = DrawString(0, 27, "SECURITY: ", FontSel8, AlignLeft, ColWhite);
        DrawString(x, 27, "ON", FontSel8, AlignLeft, ColRed);
    }));
    Press(KeyMinus);
    EXPECT_EQ(InstrumentSettings.SecurityEnabled, 0);
    // Minus toggles as well, so the second press brings it back to ON.
    Press(KeyMinus);
    EXPECT_EQ(InstrumentSettings.SecurityEnabled, 1);
    Press(KeyPush);
    EXPECT_EQ(MenuEditing, 0);
    EXPECT_TRUE(MenuRowShows(0, "SECURITY: ON", ColRed));
    // Switching security on adds the CHANGE CODE row.
    EXPECT_TRUE(MenuRowShows(1, "CHANGE CODE", ColWhite));

    Press(KeyMinus);  // from "SECURITY: " to "CHANGE CODE"
    EXPECT_EQ(MenuCursor, 1);
    EXPECT_TRUE(MenuRowShows(0, "SECURITY: ON", ColWhite));
    EXPECT_TRUE(MenuRowShows(1, "CHANGE CODE", ColRed));
    Press(KeyPlus);  // and back
    EXPECT_EQ(MenuCursor, 0);
    // With two rows, Minus from 0 reaches row 1 by wrapping, and Plus from 1 wraps to 0, so either
    // key reaches the other row.
    Press(KeyPlus);
    EXPECT_EQ(MenuCursor, 1);

    // The seeded digits and state show what opening the code entry clears: digits 0 and 3 are
    // zeroed, digit 4 is kept, and EditStep and PendingCode pass through unchanged.
    EntryDigits[0] = 7;
    EntryDigits[3] = 9;
    EntryDigits[4] = 5;
    EditStep = 100;
    PendingCode = 42;
    PressAndPass(KeyPush);
    EXPECT_EQ(ScreenHandler, CurrentSecurityCodeScreen);
    // ReturnScreen is the screen the code entry goes back to.
    EXPECT_EQ(ReturnScreen, SecuritySetupScreen);
    EXPECT_EQ(MenuCursor, 0);
    // The code entry is opened without resetting the menu state.
    EXPECT_EQ(EditStep, 100);
    EXPECT_EQ(PendingCode, 42);
    EXPECT_EQ(EntryDigits[0], 0);
    EXPECT_EQ(EntryDigits[3], 0);
    EXPECT_EQ(EntryDigits[4], 5);
}

// ---- Information ----

TEST_F(MenuScreensTest, InfoShowsModelFirmwareAndTheBusStatus) {
    Open(InfoScreen);
    EXPECT_TRUE(MenuRowShows(0, "MODEL: QTR-5", ColWhite));
    EXPECT_TRUE(MenuRowShows(1, "FIRMWARE: V1.03", ColWhite));
    // Rows 2 and 3 stay blank, and the bus status sits on row 4.
    EXPECT_EQ(CountLitIn(0, RowTop(2), 159, RowTop(4) - 1), 0);
    EXPECT_TRUE(MenuRowShows(4, "CAN: ERROR", ColWhite));

    ZavoBox = true;
    // The status text follows the flag on the next pass, in both directions.
    RunPasses(1);
    EXPECT_TRUE(MenuRowShows(4, "CAN: OK (R)", ColWhite));
    ZavoBox = false;
    RunPasses(1);
    EXPECT_TRUE(MenuRowShows(4, "CAN: ERROR", ColWhite));

    // Every key except Left is consumed with no effect.
    for (uint8_t key : {KeyRight, KeyPush, KeyPlus, KeyMinus}) {
        PressAndPass(key);
        EXPECT_EQ(ScreenHandler, InfoScreen);
        EXPECT_EQ(PendingKey, KeyNone);
    }
    PressAndPass(KeyLeft);
    EXPECT_EQ(ScreenHandler, MiscSetupScreen);
    EXPECT_EQ(MenuCursor, 2);
}

// ---- Default settings ----

void ChangeSettings() {
    // Moves settings, the max RPM values and the timer counters to values that the
    // default-settings tests look for afterwards.
    InstrumentSettings.Mode = ModeRotor;
    InstrumentSettings.Backlight = 40;
    InstrumentSettings.SecurityEnabled = 1;
    InstrumentSettings.SecurityCode = 4321;
    InstrumentSettings.Channel1.HighAlarm = 1234;
    InstrumentSettings.Channel2.Label[0] = 'R';
    InstrumentSettings.GaugeStyle = StyleBar;
    InstrumentSettings.FlightTimerMode = FlightDetect;
    MaxRpm1 = 5000;
    MaxRpm2 = 300;
    HobbsHours = 123;
    HobbsHundredths = 45;
    MaintHours = 7;
}

TEST_F(MenuScreensTest, DefaultSettingsQuestionIgnoresTheKnobAndNoKeepsEverything) {
    ChangeSettings();
    Open(MiscSetupScreen, 3);
    PressAndPass(KeyPush);
    RunPasses(1);
    ASSERT_EQ(ScreenHandler, DefaultSettingsScreen);
    // The question icon is at (5, 42), with the three-line prompt to its right.
    EXPECT_TRUE(ShowsImage(5, 42, IconQuestion));
    EXPECT_TRUE(RegionShowsDrawing(56, 26, 159, 109, [] {
        DrawString(110, 35, "LOAD", FontSel9, AlignCentre, ColWhite);
        DrawString(110, 58, "DEFAULT", FontSel9, AlignCentre, ColWhite);
        DrawString(110, 81, "SETTINGS?", FontSel9, AlignCentre, ColWhite);
    }));
    EXPECT_TRUE(LeftKeyShows("NO"));

    // Push and the knob are consumed with no effect; only Left and Right answer the question.
    for (uint8_t key : {KeyPush, KeyPlus, KeyMinus}) {
        PressAndPass(key);
        EXPECT_EQ(ScreenHandler, DefaultSettingsScreen);
        EXPECT_EQ(PendingKey, KeyNone);
    }
    Press(KeyLeft);
    EXPECT_EQ(ScreenHandler, MiscSetupScreen);
    // Back reselects DEFAULT SETTINGS, index 3, and every changed value is left as it was set.
    EXPECT_EQ(MenuCursor, 3);
    EXPECT_TRUE(MenuRowShows(3, "DEFAULT SETTINGS", ColRed));
    EXPECT_EQ(InstrumentSettings.Mode, ModeRotor);
    EXPECT_EQ(InstrumentSettings.Backlight, 40);
    EXPECT_EQ(MaxRpm1, 5000);
}

TEST_F(MenuScreensTest, DefaultSettingsYesLoadsTheFactorySettingsButKeepsTheTimers) {
    // Values as they stand right after power-on, used as the reference for what the reset
    // restores.
    const InstrumentSettingsRecord factory = InstrumentSettings;
    ChangeSettings();
    Open(DefaultSettingsScreen);
    // Right answers yes: the settings are reset at once and the done screen shows, set to return
    // to misc setup.
    PressAndPass(KeyRight);
    EXPECT_EQ(ScreenHandler, DoneScreen);
    EXPECT_EQ(ReturnScreen, MiscSetupScreen);
    EXPECT_EQ(MenuCursor, 3);

    const InstrumentSettingsRecord& s = InstrumentSettings;
    EXPECT_EQ(s.Mode, factory.Mode);
    // Backlight and security return to fixed values and both max RPM values to 0. The Hobbs and
    // maintenance counters keep their values.
    EXPECT_EQ(s.Backlight, 100);
    EXPECT_EQ(s.SecurityEnabled, 0);
    EXPECT_EQ(s.SecurityCode, factory.SecurityCode);
    EXPECT_EQ(s.Channel1.HighAlarm, factory.Channel1.HighAlarm);
    EXPECT_STREQ(s.Channel2.Label, factory.Channel2.Label);
    EXPECT_EQ(s.GaugeStyle, factory.GaugeStyle);
    EXPECT_EQ(s.FlightTimerMode, factory.FlightTimerMode);
    EXPECT_EQ(MaxRpm1, 0);
    EXPECT_EQ(MaxRpm2, 0);
    EXPECT_EQ(HobbsHours, 123);
    EXPECT_EQ(HobbsHundredths, 45);
    EXPECT_EQ(MaintHours, 7);

    // The done screen stays until a key is pressed.
    RunPasses(2);
    EXPECT_EQ(ScreenHandler, DoneScreen);
    Press(KeyPlus);
    EXPECT_EQ(ScreenHandler, MiscSetupScreen);
    EXPECT_EQ(MenuCursor, 3);
    EXPECT_TRUE(MenuRowShows(3, "DEFAULT SETTINGS", ColRed));
    // After the return, the other rows are drawn white again.
    EXPECT_TRUE(MenuRowShows(0, "BACKLIGHT", ColWhite));
}

}  // namespace
