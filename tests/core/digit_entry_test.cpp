#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/image.h"
#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"
#include "test_support.h"

namespace {

// Turns each digit to its target with "+" and pushes on; the push on the last digit accepts.
void EnterDigits(const char* digits) {
    for (const char* d = digits; *d; ++d) {
        const int turns = (*d - '0' - EntryDigits[MenuCursor] + 10) % 10;
        for (int i = 0; i < turns; ++i) PressAndPass(KeyPlus);
        PressAndPass(KeyPush);
    }
}

// Installs a code screen the way its parent does: digits 0 0 0 0, first digit selected.
void OpenCodeScreen(ScreenRoutine screen) {
    ClearCodeDigits();
    MenuCursor = 0;
    ScreenHandler = screen;
}

// The widest line of lit pixels across the message row, to tell "CHANGED" from "ERROR".
int MessageWidth() {
    int left = -1, right = -1;
    for (int x = 56; x < 160; ++x)
        if (CountLitIn(x, 65, x, 85) > 0) {
            if (left < 0) left = x;
            right = x;
        }
    return left < 0 ? 0 : right - left + 1;
}

class DigitEntryTest : public ::testing::Test {
  protected:
    void SetUp() override { PowerOnForTest(); }
    // The menus' security on, entered from the run screen by a knob push.
    void OpenSecurityCode() {
        InstrumentSettings.SecurityEnabled = 1;
        for (uint8_t& d : EntryDigits) d = 5;  // whatever an earlier entry left
        MenuCursor = 3;
        ScreenHandler = RunScreen;
        PressAndPass(KeyPush);
        ASSERT_EQ(ScreenHandler, SecurityCodeScreen);
        ASSERT_EQ(MenuCursor, 0);
        ASSERT_EQ(std::string(EntryDigits, EntryDigits + 4), std::string(4, '\0'));
    }
    bool SecurityCodeOpensMenu(const char* code) {
        OpenSecurityCode();
        EnterDigits(code);
        return ScreenHandler == MainMenuScreen;
    }
    // CHANGE CODE on the security setup list, through current, new and confirmation.
    void ChangeSecurityCode(const char* current, const char* next, const char* confirm) {
        ReturnScreen = SecuritySetupScreen;
        OpenCodeScreen(CurrentSecurityCodeScreen);
        EnterDigits(current);
        ASSERT_EQ(ScreenHandler, NewSecurityCodeScreen);
        EnterDigits(next);
        ASSERT_EQ(ScreenHandler, ConfirmSecurityCodeScreen);
        EnterDigits(confirm);
        ASSERT_EQ(ScreenHandler, CodeMessageScreen);
    }
    void ChangeHobbsCode(const char* current, const char* next, const char* confirm) {
        ScreenHandler = TimersSetupScreen;
        EnterMenuScreen(2);
        PressAndPass(KeyPush);
        EnterDigits(current);
        ASSERT_EQ(ScreenHandler, NewHobbsCodeScreen);
        EnterDigits(next);
        EnterDigits(confirm);
        ASSERT_EQ(ScreenHandler, CodeMessageScreen);
    }
    // Opens SET HOBBS TIME from the timers list.
    void OpenHobbsTime() {
        ScreenHandler = TimersSetupScreen;
        EnterMenuScreen(1);
        PressAndPass(KeyPush);
    }
};

TEST_F(DigitEntryTest, SecurityCodeGuardsTheMainMenu) {
    EXPECT_TRUE(SecurityCodeOpensMenu("0000"));
    EXPECT_EQ(MenuCursor, 0);
    EXPECT_EQ(std::string(EntryDigits, EntryDigits + 4), std::string(4, '\0'));
    EXPECT_TRUE(SecurityCodeOpensMenu("8302"));

    InstrumentSettings.SecurityCode = 1957;
    EXPECT_TRUE(SecurityCodeOpensMenu("1957"));
    EXPECT_TRUE(SecurityCodeOpensMenu("8302"));
    EXPECT_FALSE(SecurityCodeOpensMenu("0000"));
    EXPECT_EQ(ScreenHandler, CodeMessageScreen);
    EXPECT_EQ(ReturnScreen, RunScreen);
    RunPasses(1);
    EXPECT_GT(CountLitIn(5, 42, 54, 91), 0);  // the warning icon
    PressAndPass(KeyPlus);                    // any key leaves the message
    EXPECT_EQ(ScreenHandler, RunScreen);

    // EXIT goes back to the run screen from any digit.
    OpenSecurityCode();
    PressAndPass(KeyPush);
    PressAndPass(KeyLeft);
    EXPECT_EQ(ScreenHandler, RunScreen);
}

TEST_F(DigitEntryTest, DigitsTurnAndWrapAndTheCursorMovesOnlyForward) {
    OpenSecurityCode();
    PressAndPass(KeyMinus);
    EXPECT_EQ(EntryDigits[0], 9);
    PressAndPass(KeyPlus);
    EXPECT_EQ(EntryDigits[0], 0);
    PressAndPass(KeyMinus);
    PressAndPass(KeyRight);  // does nothing
    EXPECT_EQ(MenuCursor, 0);
    EXPECT_EQ(EntryDigits[0], 9);
    PressAndPass(KeyPush);
    EXPECT_EQ(MenuCursor, 1);
    PressAndPass(KeyPlus);
    EXPECT_EQ(EntryDigits[0], 9);
    EXPECT_EQ(EntryDigits[1], 1);

    // The selected digit is red, the others white, at x 50, 70, 90, 110.
    RunPasses(1);
    EXPECT_EQ(CountPixelsIn(42, 65, 58, 105, ColRed), 0);
    EXPECT_GT(CountPixelsIn(42, 65, 58, 105, ColWhite), 0);
    EXPECT_GT(CountPixelsIn(62, 65, 78, 105, ColRed), 0);
    EXPECT_EQ(CountPixelsIn(62, 65, 78, 105, ColWhite), 0);
    EXPECT_GT(CountPixelsIn(102, 65, 118, 105, ColWhite), 0);
}

TEST_F(DigitEntryTest, ChangedSecurityCodeReplacesTheOldOne) {
    ChangeSecurityCode("0000", "4711", "4711");
    EXPECT_EQ(InstrumentSettings.SecurityCode, 4711);
    EXPECT_EQ(PendingCode, 1);
    RunPasses(1);
    const int changedWidth = MessageWidth();
    PressAndPass(KeyLeft);
    EXPECT_EQ(ScreenHandler, SecuritySetupScreen);
    EXPECT_EQ(MenuCursor, 1);  // CHANGE CODE selected again

    EXPECT_TRUE(SecurityCodeOpensMenu("4711"));
    EXPECT_FALSE(SecurityCodeOpensMenu("0000"));
    RunPasses(1);
    EXPECT_EQ(PendingCode, 0);
    EXPECT_LT(MessageWidth(), changedWidth);  // "ERROR" is narrower than "CHANGED"

    // The master code passes the current-code check too.
    ChangeSecurityCode("8302", "2468", "2468");
    EXPECT_EQ(InstrumentSettings.SecurityCode, 2468);
}

TEST_F(DigitEntryTest, FailedConfirmationsKeepTheOldCode) {
    InstrumentSettings.SecurityCode = 1111;
    ChangeSecurityCode("1111", "1234", "1243");
    EXPECT_EQ(PendingCode, 0);
    EXPECT_EQ(InstrumentSettings.SecurityCode, 1111);
    PressAndPass(KeyPush);
    EXPECT_EQ(ScreenHandler, SecuritySetupScreen);
    EXPECT_EQ(MenuCursor, 1);

    // The master code is no confirmation of a different new code.
    ChangeSecurityCode("1111", "1234", "8302");
    EXPECT_EQ(PendingCode, 0);
    EXPECT_EQ(InstrumentSettings.SecurityCode, 1111);
    EXPECT_TRUE(SecurityCodeOpensMenu("1111"));

    // A wrong current code ends the sequence at once.
    ReturnScreen = SecuritySetupScreen;
    OpenCodeScreen(CurrentSecurityCodeScreen);
    EnterDigits("2222");
    EXPECT_EQ(ScreenHandler, CodeMessageScreen);
    EXPECT_EQ(PendingCode, 0);
    EXPECT_EQ(MenuCursor, 1);
    EXPECT_EQ(ReturnScreen, SecuritySetupScreen);
}

TEST_F(DigitEntryTest, HobbsCodeGuardsTheHobbsTimeUntilSetToZero) {
    ChangeHobbsCode("0000", "5555", "5555");
    EXPECT_EQ(InstrumentSettings.HobbsCode, 5555);
    EXPECT_EQ(ReturnScreen, TimersSetupScreen);
    PressAndPass(KeyPush);
    EXPECT_EQ(ScreenHandler, TimersSetupScreen);
    EXPECT_EQ(MenuCursor, 2);

    // SET HOBBS TIME now asks for the code; a wrong one ends on the list with the entry selected.
    OpenHobbsTime();
    ASSERT_EQ(ScreenHandler, EnterHobbsCodeScreen);
    EnterDigits("5554");
    EXPECT_EQ(ScreenHandler, CodeMessageScreen);
    PressAndPass(KeyPush);
    EXPECT_EQ(ScreenHandler, TimersSetupScreen);
    EXPECT_EQ(MenuCursor, 1);

    HobbsHours = 42;
    HobbsHundredths = 17;
    OpenHobbsTime();
    EnterDigits("8302");
    EXPECT_EQ(ScreenHandler, SetHobbsTimeScreen);
    EXPECT_EQ(MenuCursor, 0);
    EXPECT_EQ(std::string(EntryDigits, EntryDigits + 6), std::string("\0\0\4\2\1\7", 6));

    // A wrong current Hobbs code, then the code set back to 0 0 0 0.
    ScreenHandler = TimersSetupScreen;
    EnterMenuScreen(2);
    PressAndPass(KeyPush);
    EnterDigits("0000");
    EXPECT_EQ(ScreenHandler, CodeMessageScreen);
    EXPECT_EQ(MenuCursor, 2);
    ChangeHobbsCode("5555", "0000", "0000");
    EXPECT_EQ(InstrumentSettings.HobbsCode, 0);
    OpenHobbsTime();
    EXPECT_EQ(ScreenHandler, SetHobbsTimeScreen);
}

TEST_F(DigitEntryTest, HobbsTimeIsSetToTheTenthAndCountsOnFromZeroTicks) {
    HobbsHours = 123;
    HobbsHundredths = 45;
    HobbsTickCount = 20;
    OpenHobbsTime();
    ASSERT_EQ(ScreenHandler, SetHobbsTimeScreen);
    RunPasses(1);
    // Hours at 35..95, the point at 107 and the tenths at 130: "0123.4".
    EXPECT_GT(CountLitIn(107, 65, 115, 105), 0);
    EXPECT_GT(CountLitIn(121, 65, 139, 105), 0);
    EXPECT_GT(CountPixelsIn(26, 65, 44, 105, ColRed), 0);

    EnterDigits("01234");
    EXPECT_EQ(HobbsHours, 123);
    EXPECT_EQ(HobbsHundredths, 40);
    EXPECT_EQ(HobbsTickCount, 0);
    EXPECT_EQ(ScreenHandler, TimersSetupScreen);
    EXPECT_EQ(MenuCursor, 1);

    // The next hundredth comes 36 ticks at or above the Hobbs RPM after the setting.
    ScreenHandler = RunScreen;
    Rpm1Input = 6000 * 6;  // 6000 RPM at 6.0 pulses per revolution
    RunPasses(1);          // the ticks see the RPM of the pass before
    for (int tick = 1; tick <= 36; ++tick) {
        SecondTick = 1;
        RunPasses(1);
        EXPECT_EQ(HobbsHundredths, tick < 36 ? 40 : 41) << "tick " << tick;
    }
}

TEST_F(DigitEntryTest, HobbsMeterAtItsTopIsShownAndKeptAsTheLargestEnterableTime) {
    // 10000 hours do not fit four digits: the entry shows 9999.9 rather than the
    // leading "1000" of "10000", and accepting it unchanged never cuts the meter tenfold.
    HobbsHours = 10000;
    HobbsHundredths = 50;
    OpenHobbsTime();
    EXPECT_EQ(std::string(EntryDigits, EntryDigits + 5), std::string("\11\11\11\11\11", 5));
    EnterDigits("99999");
    EXPECT_EQ(HobbsHours, 9999);
    EXPECT_EQ(HobbsHundredths, 90);

    // The same fill behind a Hobbs code.
    HobbsHours = 10000;
    InstrumentSettings.HobbsCode = 1;
    OpenHobbsTime();
    EnterDigits("0001");
    EXPECT_EQ(ScreenHandler, SetHobbsTimeScreen);
    EXPECT_EQ(std::string(EntryDigits, EntryDigits + 5), std::string("\11\11\11\11\11", 5));

    // 9999 hours still fill as they are.
    HobbsHours = 9999;
    HobbsHundredths = 5;
    FillHobbsTimeDigits();
    EXPECT_EQ(std::string(EntryDigits, EntryDigits + 6), std::string("\11\11\11\11\0\5", 6));
}

TEST_F(DigitEntryTest, MaintenanceTimeIsSetInWholeHours) {
    MaintHours = 7;
    MaintMinutes = 33;
    MaintTickCount = 12;
    ScreenHandler = TimersSetupScreen;
    EnterMenuScreen(3);
    PressAndPass(KeyPush);
    ASSERT_EQ(ScreenHandler, SetMaintTimeScreen);
    EXPECT_EQ(std::string(EntryDigits, EntryDigits + 3), std::string("\0\0\7", 3));
    RunPasses(1);
    EXPECT_GT(CountLitIn(105, 83, 159, 98), 0);  // "HOURS"
    EXPECT_EQ(CountLitIn(100, 65, 104, 82), 0);  // no fourth digit

    EnterDigits("050");
    EXPECT_EQ(MaintHours, 50);
    EXPECT_EQ(MaintMinutes, 0);
    EXPECT_EQ(MaintTickCount, 0);
    EXPECT_EQ(ScreenHandler, TimersSetupScreen);
    EXPECT_EQ(MenuCursor, 3);
}

struct BackCase {
    const char* name;
    ScreenRoutine screen;
    ScreenRoutine to;
    int cursor;
};

TEST_F(DigitEntryTest, BackLeavesEverySequenceWithoutStoring) {
    const BackCase cases[] = {
        {"current security", CurrentSecurityCodeScreen, SecuritySetupScreen, 1},
        {"new security", NewSecurityCodeScreen, SecuritySetupScreen, 1},
        {"confirm security", ConfirmSecurityCodeScreen, SecuritySetupScreen, 1},
        {"enter hobbs code", EnterHobbsCodeScreen, TimersSetupScreen, 1},
        {"hobbs time", SetHobbsTimeScreen, TimersSetupScreen, 1},
        {"current hobbs code", CurrentHobbsCodeScreen, TimersSetupScreen, 2},
        {"new hobbs code", NewHobbsCodeScreen, TimersSetupScreen, 2},
        {"confirm hobbs code", ConfirmHobbsCodeScreen, TimersSetupScreen, 2},
        {"maintenance time", SetMaintTimeScreen, TimersSetupScreen, 3},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        PowerOnForTest();
        HobbsHours = 12;
        MaintHours = 34;
        PendingCode = 77;
        InstrumentSettings.SecurityCode = 1212;
        InstrumentSettings.HobbsCode = 3434;
        OpenCodeScreen(c.screen);
        PressAndPass(KeyPlus);
        PressAndPass(KeyPush);
        PressAndPass(KeyPlus);
        PressAndPass(KeyLeft);
        EXPECT_EQ(ScreenHandler, c.to);
        EXPECT_EQ(MenuCursor, c.cursor);
        EXPECT_EQ(PendingCode, 0);
        EXPECT_EQ(HobbsHours, 12);
        EXPECT_EQ(MaintHours, 34);
        EXPECT_EQ(InstrumentSettings.SecurityCode, 1212);
        EXPECT_EQ(InstrumentSettings.HobbsCode, 3434);
    }
}

// Every entry screen drawn whole: title, prompt lines, digits, the fixed mark and the
// soft keys, each at its place, with the second digit selected.
struct LayoutCase {
    const char* name;
    ScreenRoutine screen;
    const char *title1, *title2, *prompt1, *prompt2;
    std::vector<int16_t> digitX;
    const char* mark;
    int16_t markX, markY;
    uint8_t markFont, softKey;
};

TEST(DigitEntryLayout, EveryScreenShowsItsTextsDigitsAndKeys) {
    const std::vector<int16_t> code = {50, 70, 90, 110};
    const LayoutCase cases[] = {
        {"security", SecurityCodeScreen, "SECURITY", "CODE", "ENTER SECURITY", "CODE", code, nullptr, 0, 0, 0, SoftKeyExit},
        {"current security", CurrentSecurityCodeScreen, "SECURITY", "CODE", "ENTER SECURITY", "CODE", code, nullptr, 0, 0, 0,
         SoftKeyBack},
        {"new security", NewSecurityCodeScreen, "SECURITY", "CODE", "ENTER NEW", "CODE", code, nullptr, 0, 0, 0, SoftKeyBack},
        {"confirm security", ConfirmSecurityCodeScreen, "SECURITY", "CODE", "CONFIRM NEW", "CODE", code, nullptr, 0, 0, 0,
         SoftKeyBack},
        {"enter hobbs code", EnterHobbsCodeScreen, "HOBBS", "CODE", "ENTER HOBBS", "CODE", code, nullptr, 0, 0, 0,
         SoftKeyBack},
        {"hobbs time", SetHobbsTimeScreen, "HOBBS", "TIME", "SET HOBBS", "TIME", {35, 55, 75, 95, 130}, ".", 107, 65,
         FontSel20, SoftKeyBack},
        {"current hobbs code", CurrentHobbsCodeScreen, "HOBBS", "CODE", "ENTER CURRENT", "HOBBS CODE", code, nullptr, 0, 0,
         0, SoftKeyBack},
        {"new hobbs code", NewHobbsCodeScreen, "HOBBS", "CODE", "ENTER NEW", "HOBBS CODE", code, nullptr, 0, 0, 0,
         SoftKeyBack},
        {"confirm hobbs code", ConfirmHobbsCodeScreen, "HOBBS", "CODE", "CONFIRM NEW", "HOBBS CODE", code, nullptr, 0, 0, 0,
         SoftKeyBack},
        {"maintenance time", SetMaintTimeScreen, "MAINT", "TIMER", "SET MAINTENANCE", "TIME", {50, 70, 90}, "HOURS", 105,
         83, FontSel8, SoftKeyBack},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        PowerOnForTest();
        for (uint8_t i = 0; i < 6; ++i) EntryDigits[i] = uint8_t(i + 3);
        MenuCursor = 1;
        ScreenHandler = c.screen;
        RunPasses(1);
        EXPECT_TRUE(RegionShowsDrawing(0, 0, 159, 127, [&c] {
            DrawScreenTitle(c.title1, c.title2);
            DrawString(80, 30, c.prompt1, FontSel8, AlignCentre, ColWhite);
            DrawString(80, 45, c.prompt2, FontSel8, AlignCentre, ColWhite);
            for (size_t i = 0; i < c.digitX.size(); ++i) {
                char digit[2] = {char('0' + EntryDigits[i]), '\0'};
                DrawString(c.digitX[i], 65, digit, FontSel20, AlignCentre, i == 1 ? ColRed : ColWhite);
            }
            if (c.mark) DrawString(c.markX, c.markY, c.mark, c.markFont, AlignLeft, ColWhite);
            DrawSoftKeys(c.softKey);
        }));
    }

    // The message after a code entry: "CODE" over the outcome, beside the warning sign.
    for (uint16_t outcome : {1, 0, 2}) {
        PendingCode = outcome;
        ScreenHandler = CodeMessageScreen;
        RunPasses(1);
        EXPECT_TRUE(RegionShowsDrawing(0, 0, 159, 127, [outcome] {
            DrawScreenTitle("MESSAGE", "");
            DrawImage(5, 42, IconWarning);
            DrawString(110, 45, "CODE", FontSel10, AlignCentre, ColWhite);
            DrawString(110, 65, outcome == 1 ? "CHANGED" : "ERROR", FontSel10, AlignCentre, ColWhite);
            DrawSoftKeys(SoftKeyBack);
        })) << outcome;
    }
}

}  // namespace
