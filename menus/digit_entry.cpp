// The digit-entry screens: codes and times set one digit at a time with the knob,
// and the message that reports a refused or changed code. Every entry screen is
// one pass of the same routine over its own row of the table below.
#include <cstdio>

#include "graphics/image.h"
#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"

namespace {

constexpr int16_t DigitY = 65;
constexpr int16_t CodeDigitX[] = {50, 70, 90, 110};
// The gap between x 95 and 130 takes the decimal point drawn at x 107, so the fifth digit reads as
// tenths of an hour.
constexpr int16_t HobbsTimeDigitX[] = {35, 55, 75, 95, 130};
constexpr int16_t MaintTimeDigitX[] = {50, 70, 90};

// Rows of the lists that the entries return to.
enum : uint8_t { RowChangeCode = 1, RowSetHobbsTime = 1, RowHobbsCode = 2, RowSetMaintTime = 3 };

// One row per entry screen: its text, where its digits sit and how many there are, the soft key
// shown, and the two routines DigitEntryPass calls, leave on KeyLeft and accept on a push at the
// last digit.
struct DigitEntry {
    const char* title1;
    const char* title2;
    const char* prompt1;
    const char* prompt2;
    const int16_t* digitX;
    uint8_t digitCount;
    // A fixed mark beside the digits (the decimal point, the unit), or none.
    const char* mark;
    int16_t markX, markY;
    uint8_t markFont;
    uint8_t softKey;
    void (*leave)();
    // Gets the digits read as one decimal number and chooses the next screen itself.
    void (*accept)(uint16_t value);
};

// Reads the first digitCount entries of EntryDigits, most significant first: 0, 4, 2, 7 gives 427.
// Four digits reach at most 9999, which fits in uint16_t.
uint16_t EntryValue(uint8_t digitCount) {
    uint16_t value = 0;
    for (uint8_t i = 0; i < digitCount; ++i) value = static_cast<uint16_t>(value * 10 + EntryDigits[i]);
    return value;
}

// MasterCode passes every code check, whatever code is stored.
bool IsCurrentCode(uint16_t value, uint16_t stored) { return value == stored || value == MasterCode; }

// An outcome of 1 makes CodeMessageScreen show CHANGED and anything else ERROR; cursor is the row
// selected when the message hands back to returnTo.
void ShowCodeMessage(uint16_t outcome, uint8_t cursor, ScreenRoutine returnTo) {
    PendingCode = outcome;
    MenuCursor = cursor;
    ScreenHandler = CodeMessageScreen;
    ReturnScreen = returnTo;
}

// Each entry begins on the leftmost digit; filling the digits is left to the caller.
void StartEntry(ScreenRoutine screen) {
    MenuCursor = 0;
    ScreenHandler = screen;
}

void BackToSecuritySetup() {
    ScreenHandler = SecuritySetupScreen;
    EnterMenuScreen(RowChangeCode);
}

void BackToTimersSetup(uint8_t row) {
    ScreenHandler = TimersSetupScreen;
    EnterMenuScreen(row);
}

void LeaveToRunScreen() { ScreenHandler = RunScreen; }
void LeaveToSetHobbsTime() { BackToTimersSetup(RowSetHobbsTime); }
void LeaveToHobbsCode() { BackToTimersSetup(RowHobbsCode); }
void LeaveToSetMaintTime() { BackToTimersSetup(RowSetMaintTime); }

// A wrong code allows no retry here: the message leads back to the run screen.
void AcceptSecurityCode(uint16_t value) {
    if (IsCurrentCode(value, InstrumentSettings.SecurityCode)) {
        ClearCodeDigits();
        StartEntry(MainMenuScreen);
    } else {
        ShowCodeMessage(0, 0, RunScreen);
    }
}

void AcceptHobbsCodeForTime(uint16_t value) {
    if (IsCurrentCode(value, InstrumentSettings.HobbsCode)) {
        // The time entry opens on the meter's present reading.
        FillHobbsTimeDigits();
        StartEntry(SetHobbsTimeScreen);
    } else {
        ShowCodeMessage(0, RowSetHobbsTime, TimersSetupScreen);
    }
}

// The passed value is not used, because it is all five digits as one number (12345 for 1234.5).
// The first four digits give the hours and the fifth gives the tenths, so digits 1, 2, 3, 4, 5
// store 1234 h and 50 hundredths. Zeroing HobbsTickCount makes the next hundredth take a full 36
// ticks.
void AcceptHobbsTime(uint16_t) {
    HobbsHours = static_cast<uint16_t>(EntryValue(4));
    HobbsHundredths = static_cast<uint8_t>(EntryDigits[4] * 10);
    HobbsTickCount = 0;
    SaveTimers();
    BackToTimersSetup(RowSetHobbsTime);
}

// The two code changes run the same three steps: the current code (or the master
// code), a new code held in PendingCode, then its confirmation, whose outcome the
// message shows (1 changed).
struct CodeChange {
    // Where the accepted code is written, plus the screens and the list row that the three steps
    // move through.
    uint16_t* stored;
    ScreenRoutine newScreen, confirmScreen, listScreen;
    uint8_t listRow;
};
const CodeChange SecurityCodeChange{&InstrumentSettings.SecurityCode, NewSecurityCodeScreen,
                                    ConfirmSecurityCodeScreen, SecuritySetupScreen, RowChangeCode};
const CodeChange HobbsCodeChange{&InstrumentSettings.HobbsCode, NewHobbsCodeScreen, ConfirmHobbsCodeScreen,
                                 TimersSetupScreen, RowHobbsCode};

void AcceptCurrentCode(const CodeChange& change, uint16_t value) {
    if (IsCurrentCode(value, *change.stored)) {
        ClearCodeDigits();
        StartEntry(change.newScreen);
    } else {
        ShowCodeMessage(0, change.listRow, change.listScreen);
    }
}

void AcceptNewCode(const CodeChange& change, uint16_t value) {
    PendingCode = value;
    // Nothing is stored at this step; the digits are cleared so the confirmation starts from 0000.
    ClearCodeDigits();
    StartEntry(change.confirmScreen);
}

void AcceptConfirmedCode(const CodeChange& change, uint16_t value) {
    const bool same = value == PendingCode;
    // A mismatch leaves the stored code as it was. A match changes only InstrumentSettings in
    // memory; SaveSettings runs when ReturnToRunScreen is reached.
    if (same) *change.stored = PendingCode;
    ShowCodeMessage(same ? 1 : 0, change.listRow, change.listScreen);
}

void AcceptCurrentSecurityCode(uint16_t value) { AcceptCurrentCode(SecurityCodeChange, value); }
void AcceptNewSecurityCode(uint16_t value) { AcceptNewCode(SecurityCodeChange, value); }
void AcceptConfirmedSecurityCode(uint16_t value) { AcceptConfirmedCode(SecurityCodeChange, value); }
void AcceptCurrentHobbsCode(uint16_t value) { AcceptCurrentCode(HobbsCodeChange, value); }
void AcceptNewHobbsCode(uint16_t value) { AcceptNewCode(HobbsCodeChange, value); }
void AcceptConfirmedHobbsCode(uint16_t value) { AcceptConfirmedCode(HobbsCodeChange, value); }

// Three digits give 0..999 whole hours. Minutes and the tick count start from zero, and the timers
// are saved at once.
void AcceptMaintTime(uint16_t value) {
    MaintHours = value;
    MaintMinutes = 0;
    MaintTickCount = 0;
    SaveTimers();
    BackToTimersSetup(RowSetMaintTime);
}

// Guards the main menu; EXIT goes back to the run screen rather than to a list.
constexpr DigitEntry SecurityCodeEntry{
    "SECURITY", "CODE", "ENTER SECURITY", "CODE", CodeDigitX, 4, nullptr, 0, 0, 0,
    SoftKeyExit, LeaveToRunScreen, AcceptSecurityCode};
constexpr DigitEntry CurrentSecurityCodeEntry{
    "SECURITY", "CODE", "ENTER SECURITY", "CODE", CodeDigitX, 4, nullptr, 0, 0, 0,
    SoftKeyBack, BackToSecuritySetup, AcceptCurrentSecurityCode};
constexpr DigitEntry NewSecurityCodeEntry{
    "SECURITY", "CODE", "ENTER NEW", "CODE", CodeDigitX, 4, nullptr, 0, 0, 0,
    SoftKeyBack, BackToSecuritySetup, AcceptNewSecurityCode};
constexpr DigitEntry ConfirmSecurityCodeEntry{
    "SECURITY", "CODE", "CONFIRM NEW", "CODE", CodeDigitX, 4, nullptr, 0, 0, 0,
    SoftKeyBack, BackToSecuritySetup, AcceptConfirmedSecurityCode};
constexpr DigitEntry EnterHobbsCodeEntry{
    "HOBBS", "CODE", "ENTER HOBBS", "CODE", CodeDigitX, 4, nullptr, 0, 0, 0,
    SoftKeyBack, LeaveToSetHobbsTime, AcceptHobbsCodeForTime};
// Five of the six digits that FillHobbsTimeDigits writes are shown and accepted, so a meter at
// 1234.57 h is offered as 1234.5.
constexpr DigitEntry SetHobbsTimeEntry{
    "HOBBS", "TIME", "SET HOBBS", "TIME", HobbsTimeDigitX, 5, ".", 107, DigitY, FontSel20,
    SoftKeyBack, LeaveToSetHobbsTime, AcceptHobbsTime};
constexpr DigitEntry CurrentHobbsCodeEntry{
    "HOBBS", "CODE", "ENTER CURRENT", "HOBBS CODE", CodeDigitX, 4, nullptr, 0, 0, 0,
    SoftKeyBack, LeaveToHobbsCode, AcceptCurrentHobbsCode};
constexpr DigitEntry NewHobbsCodeEntry{
    "HOBBS", "CODE", "ENTER NEW", "HOBBS CODE", CodeDigitX, 4, nullptr, 0, 0, 0,
    SoftKeyBack, LeaveToHobbsCode, AcceptNewHobbsCode};
constexpr DigitEntry ConfirmHobbsCodeEntry{
    "HOBBS", "CODE", "CONFIRM NEW", "HOBBS CODE", CodeDigitX, 4, nullptr, 0, 0, 0,
    SoftKeyBack, LeaveToHobbsCode, AcceptConfirmedHobbsCode};
constexpr DigitEntry SetMaintTimeEntry{
    "MAINT", "TIMER", "SET MAINTENANCE", "TIME", MaintTimeDigitX, 3, "HOURS", 105, 83, FontSel8,
    SoftKeyBack, LeaveToSetMaintTime, AcceptMaintTime};

// Draws the entry, then handles the one pending key; a digit changed by that key shows its new
// value only when the screen is drawn again. PendingKey is cleared at the end, whatever the key
// was.
void DigitEntryPass(const DigitEntry& entry) {
    DrawScreenTitle(entry.title1, entry.title2);
    DrawString(80, 30, entry.prompt1, FontSel8, AlignCentre, ColWhite);
    DrawString(80, 45, entry.prompt2, FontSel8, AlignCentre, ColWhite);
    for (uint8_t i = 0; i < entry.digitCount; ++i) {
        char digit[4];
        std::snprintf(digit, sizeof digit, "%d", EntryDigits[i]);
        DrawString(entry.digitX[i], DigitY, digit, FontSel20, AlignCentre, MenuCursor == i ? ColRed : ColWhite);
    }
    if (entry.mark) DrawString(entry.markX, entry.markY, entry.mark, entry.markFont, AlignLeft, ColWhite);
    DrawSoftKeys(entry.softKey);

    // digitCount is at least 3 in every row of the table, so last never wraps below zero.
    const uint8_t last = entry.digitCount - 1;
    // The cursor is checked so that a stray value can never write past the digits.
    const bool onDigit = MenuCursor <= last;
    switch (PendingKey) {
    case KeyPlus:
        // Wraps 9 to 0 and 0 to 9; a stray value above 9 also becomes 0 on plus.
        if (onDigit) EntryDigits[MenuCursor] = EntryDigits[MenuCursor] >= 9 ? 0 : EntryDigits[MenuCursor] + 1;
        break;
    case KeyMinus:
        if (onDigit) EntryDigits[MenuCursor] = EntryDigits[MenuCursor] == 0 ? 9 : EntryDigits[MenuCursor] - 1;
        break;
    case KeyPush:
        // A push moves right until the last digit and then accepts; a cursor already past the last
        // digit also accepts.
        if (MenuCursor < last)
            ++MenuCursor;
        else
            entry.accept(EntryValue(entry.digitCount));
        break;
    case KeyLeft:
        entry.leave();
        break;
    default:
        break;
    }
    PendingKey = KeyNone;
}

}  // namespace

void ClearCodeDigits() {
    // Clears only the four code digits; digits 4 and 5 keep whatever the Hobbs time entry left
    // there.
    for (uint8_t i = 0; i < 4; ++i) EntryDigits[i] = 0;
}

// Four hour digits hold at most 9999 hours, but the meter stops at 10000. A meter
// beyond the entry's reach is shown as the largest time the entry can hold,
// 9999.9 h, so that accepting the digits unchanged stores what the screen showed
// rather than the first four characters of "10000", a tenfold drop.
void FillHobbsTimeDigits() {
    const bool beyond = HobbsHours > 9999;
    const uint16_t hours = beyond ? 9999 : HobbsHours;
    const uint8_t hundredths = beyond ? 99 : HobbsHundredths;
    // 1234 hours and 57 hundredths give the digits 1, 2, 3, 4, then 5 and 7; a meter above 9999
    // hours gives 9, 9, 9, 9, 9, 9.
    EntryDigits[0] = static_cast<uint8_t>(hours / 1000);
    EntryDigits[1] = static_cast<uint8_t>(hours / 100 % 10);
    EntryDigits[2] = static_cast<uint8_t>(hours / 10 % 10);
    EntryDigits[3] = static_cast<uint8_t>(hours % 10);
    EntryDigits[4] = static_cast<uint8_t>(hundredths / 10 % 10);
    EntryDigits[5] = static_cast<uint8_t>(hundredths % 10);
}

void SecurityCodeScreen() { DigitEntryPass(SecurityCodeEntry); }
void CurrentSecurityCodeScreen() { DigitEntryPass(CurrentSecurityCodeEntry); }
void NewSecurityCodeScreen() { DigitEntryPass(NewSecurityCodeEntry); }
void ConfirmSecurityCodeScreen() { DigitEntryPass(ConfirmSecurityCodeEntry); }
void EnterHobbsCodeScreen() { DigitEntryPass(EnterHobbsCodeEntry); }
void SetHobbsTimeScreen() { DigitEntryPass(SetHobbsTimeEntry); }
void CurrentHobbsCodeScreen() { DigitEntryPass(CurrentHobbsCodeEntry); }
void NewHobbsCodeScreen() { DigitEntryPass(NewHobbsCodeEntry); }
void ConfirmHobbsCodeScreen() { DigitEntryPass(ConfirmHobbsCodeEntry); }
void SetMaintTimeScreen() { DigitEntryPass(SetMaintTimeEntry); }

// Any key leaves for ReturnScreen, with MenuCursor already set by ShowCodeMessage; with no key the
// message stays up.
void CodeMessageScreen() {
    DrawScreenTitle("MESSAGE", "");
    DrawImage(5, 42, IconWarning);
    DrawString(110, 45, "CODE", FontSel10, AlignCentre, ColWhite);
    DrawString(110, 65, PendingCode == 1 ? "CHANGED" : "ERROR", FontSel10, AlignCentre, ColWhite);
    DrawSoftKeys(SoftKeyBack);
    if (PendingKey != KeyNone) {
        ScreenHandler = ReturnScreen;
        PendingKey = KeyNone;
    }
}
