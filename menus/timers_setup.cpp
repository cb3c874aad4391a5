// TIMERS SETUP: Hobbs RPM, flight timer mode, take-off RPM and the entries of the
// Hobbs time, Hobbs code and maintenance time.
#include <cstdio>

#include "graphics/lcd.h"
#include "instrument/state.h"
#include "menus/menus.h"

namespace {

// Each item's value is also its row index and its cursor position, so this order sets the scroll
// order; ItemTakeoffRpm must stay last because it is shown only in flight-detect mode.
enum : uint8_t { ItemHobbsRpm, ItemSetHobbsTime, ItemHobbsCode, ItemSetMaintTime, ItemFlight, ItemTakeoffRpm };

void ShowRpmRow(uint8_t item, const char* label, int32_t value) {
    char text[12];
    // The value is cast to long so it matches %ld on every platform; 99000 needs five characters,
    // well inside the buffer.
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    // Rows are placed relative to MenuTop, which ScrollMenuToCursor sets; a negative or off-screen
    // offset is left to DrawMenuRow.
    DrawMenuRow(static_cast<int8_t>(item - MenuTop), label, text);
    DrawStepLabel(item);
}

void ShowEntryLine(uint8_t item, const char* text) {
    DrawMenuLine(static_cast<int8_t>(item - MenuTop), text, MenuCursor == item ? ColRed : ColWhite);
}

void OpenDigitEntry(ScreenRoutine screen) {
    ScreenHandler = screen;
    EnterMenuScreen(0);
}

void OpenSelectedEntry() {
    switch (MenuCursor) {
    case ItemSetHobbsTime:
        // A Hobbs code of 0 means none is set, so the digits are filled with the current time and
        // the setting screen opens directly; otherwise the code must be entered first on
        // EnterHobbsCodeScreen.
        if (InstrumentSettings.HobbsCode == 0) {
            FillHobbsTimeDigits();
            OpenDigitEntry(SetHobbsTimeScreen);
        } else {
            ClearCodeDigits();
            OpenDigitEntry(EnterHobbsCodeScreen);
        }
        break;
    case ItemHobbsCode:
        ClearCodeDigits();
        OpenDigitEntry(CurrentHobbsCodeScreen);
        break;
    case ItemSetMaintTime: {
        // Three digits hold at most 999 hours, the most the entry can set.
        const uint16_t hours = MaintHours > 999 ? 999 : MaintHours;
        // The hours are split into hundreds, tens and units: 347 gives 3, 4, 7, and MaintHours of
        // 1234 is clamped to 999 and gives 9, 9, 9.
        EntryDigits[0] = static_cast<uint8_t>(hours / 100);
        EntryDigits[1] = static_cast<uint8_t>(hours / 10 % 10);
        EntryDigits[2] = static_cast<uint8_t>(hours % 10);
        OpenDigitEntry(SetMaintTimeScreen);
        break;
    }
    default:
        // Items with no entry screen (the RPMs and the flight mode) flip editing mode instead.
        MenuEditing = MenuEditing == 0 ? 1 : 0;
        break;
    }
}

void EditSelectedValue(bool up) {
    InstrumentSettingsRecord& s = InstrumentSettings;
    // The RPM steps use EditStep-style editing bounded to 100..99000, the same range
    // BrokenInvariant checks.
    if (MenuCursor == ItemHobbsRpm) s.HobbsRpm = EditNumeric(s.HobbsRpm, up, 100, 99000);
    if (MenuCursor == ItemFlight) s.FlightTimerMode = EditToggle(s.FlightTimerMode);
    if (MenuCursor == ItemTakeoffRpm) s.TakeoffRpm = EditNumeric(s.TakeoffRpm, up, 100, 99000);
}

}  // namespace

void TimersSetupScreen() {
    const InstrumentSettingsRecord& s = InstrumentSettings;
    DrawScreenTitle("TIMERS", "SETUP");
    ScrollMenuToCursor();

    ShowRpmRow(ItemHobbsRpm, "HOBBS RPM: ", s.HobbsRpm);
    ShowEntryLine(ItemSetHobbsTime, "SET HOBBS TIME");
    ShowEntryLine(ItemHobbsCode, "HOBBS CODE");
    ShowEntryLine(ItemSetMaintTime, "SET MAINT TIME");
    DrawMenuRow(static_cast<int8_t>(ItemFlight - MenuTop), "FLIGHT: ", OptionText(FlightTimerModeText, s.FlightTimerMode));
    // The take-off RPM row matters only when flight is detected, so it exists only in that mode.
    const bool detect = s.FlightTimerMode == FlightDetect;
    if (detect) ShowRpmRow(ItemTakeoffRpm, "T/O RPM: ", s.TakeoffRpm);
    // The last selectable item depends on the mode: 5 with detection, 4 without.
    const uint8_t last = detect ? ItemTakeoffRpm : ItemFlight;
    DrawScrollBar(MenuCursor, last + 1);
    DrawSoftKeys(SoftKeyBack);

    switch (PendingKey) {
    case KeyLeft:
        ScreenHandler = MainMenuScreen;
        EnterMenuScreen(1);
        break;
    case KeyRight:
        // Only the two RPM rows have a step to cycle; a right press elsewhere does nothing.
        if (MenuCursor == ItemHobbsRpm || MenuCursor == ItemTakeoffRpm) CycleEditStep();
        break;
    case KeyPush:
        OpenSelectedEntry();
        break;
    case KeyPlus:
    case KeyMinus: {
        const bool up = PendingKey == KeyPlus;
        if (MenuEditing == 1) {
            EditSelectedValue(up);
        } else {
            // The cursor wraps at both ends: without detection, last is 4, so plus from 4 goes to
            // 0 and minus from 0 goes to 4.
            MenuCursor = up ? (MenuCursor >= last ? 0 : MenuCursor + 1) : (MenuCursor == 0 ? last : MenuCursor - 1);
            // Moving to another row resets the step to 1, so a coarse step never carries over to
            // the next value.
            EditStep = 1;
        }
        break;
    }
    default:
        break;
    }
    PendingKey = KeyNone;
}
