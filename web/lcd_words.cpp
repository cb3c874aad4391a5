// The LCD in words, for the page's screen-reader description: the current screen and its
// main reading ("Engine 5900 RPM, overspeed alarm") or the menu item under the cursor,
// read from the instrument's state as the screens draw it (the setup lists' rows in the
// order menus/ shows them: a row added there belongs here too).
#include <emscripten/emscripten.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"

namespace {

// Fixed buffer that all text is appended to; text past its end is cut off rather than written
// beyond it.
char Words[200];
// Characters written so far; AddList keeps it below sizeof Words, so a terminator always fits.
int Length;
bool WithNumbers;  // without them, two readings of the same screen and state read alike

// vsnprintf returns the length the text would have had, so a cut-off write advances only to room -
// 1: with room 10 and 25 characters asked for, Length grows by 9 and the last byte stays the
// terminator.
void AddList(const char* format, va_list arguments) {
    const int room = int(sizeof Words) - Length;
    const int written = std::vsnprintf(Words + Length, size_t(room), format, arguments);
    if (written > 0) Length += written < room ? written : room - 1;
}

void Add(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    AddList(format, arguments);
    va_end(arguments);
}

// Without numbers the whole formatted piece, including its fixed text, becomes "#": ", Hobbs %ld"
// adds only "#".
void AddNumber(const char* format, long value) {
    if (WithNumbers) Add(format, value);
    else Add("#");
}

// "ENGINE" reads "Engine": capitals are spelled out letter by letter by some readers.
void AddLower(const char* text) {
    // Records where the new text starts, so that only it is recased.
    const int start = Length;
    Add("%s", text);
    for (int i = start; i < Length; ++i)
        Words[i] = char(i == start ? std::toupper(uint8_t(Words[i])) : std::tolower(uint8_t(Words[i])));
}

// Copies at most six characters, stopping at a terminator; end follows the last non-space, so
// "PROP  " reads "Prop" and an all-blank label reads "RPM 1" or "RPM 2".
void AddLabel(const RpmChannel& channel, int number) {
    char label[sizeof channel.Label];
    int end = 0;
    for (int i = 0; i < 6 && channel.Label[i]; ++i) {
        label[i] = channel.Label[i];
        if (channel.Label[i] != ' ') end = i + 1;
    }
    label[end] = 0;
    if (end == 0) Add("RPM %d", number);
    else AddLower(label);
}

// What the readout's highlight shows (alarm boxes also below an alarm limit that is off).
void AddHighlight(const RpmChannel& channel, int32_t rpm) {
    // Alarms are tested before cautions, so a reading above both HighAlarm and HighCaution reads
    // only as an overspeed alarm.
    if (rpm > channel.HighAlarm) Add(", overspeed alarm");
    else if (rpm < channel.LowAlarm) Add(", low RPM alarm");
    else if (rpm > channel.HighCaution) Add(", high caution");
    else if (rpm < channel.LowCaution) Add(", low caution");
}

// Missing data replaces both the value and the highlight.
void AddReading(const RpmChannel& channel, int number, int32_t rpm, int32_t percent) {
    AddLabel(channel, number);
    if (ChannelDataMissing(channel)) {
        Add(", no data");
        return;
    }
    if (channel.DisplayUnits == UnitsPercent) AddNumber(" %ld percent", percent);
    else AddNumber(" %ld RPM", rpm);
    AddHighlight(channel, rpm);
}

bool TwoChannels() { return InstrumentSettings.Mode != ModeSingle; }

// A zero Rpm100 gives 0 instead of dividing; otherwise the result is cut down: 5400 with Rpm100
// 5800 gives 93.
int32_t Percent(int32_t rpm, const RpmChannel& channel) { return channel.Rpm100 ? rpm * 100 / channel.Rpm100 : 0; }

// Page 1 shows the timers and pages from 2 upward the maxima; page 0 shows the mag check while its
// countdown runs, otherwise the live readings.
void AddRunScreen() {
    const InstrumentSettingsRecord& s = InstrumentSettings;
    if (RunPage == 1) {
        Add("Timers: flight time ");
        AddNumber("%ld", FlightHours);
        // Minutes are padded, so 7 reads ":07".
        AddNumber(":%02ld", FlightMinutes);
        AddNumber(", Hobbs %ld", HobbsHours);
        // Hundredths are cut to tenths: 47 reads ".4".
        AddNumber(".%ld hours", HobbsHundredths / 10);
        AddNumber(", maintenance in %ld hours", MaintHours);
        return;
    }
    if (RunPage >= 2) {
        Add("Maximum values: ");
        AddReading(s.Channel1, 1, MaxRpm1, Percent(MaxRpm1, s.Channel1));
        if (TwoChannels()) {
            Add(", ");
            AddReading(s.Channel2, 2, MaxRpm2, Percent(MaxRpm2, s.Channel2));
        }
        return;
    }
    if (MagCheckCountdown != 0) {
        Add("Mag check: ");
        AddLabel(s.Channel1, 1);
        // Signed difference from the reading stored for the check: 5750 against 5900 reads "-150",
        // and a rise gets a plus sign.
        AddNumber(" %+ld RPM", long(Rpm1) - MagCheckRpm1);
        if (TwoChannels()) {
            Add(", ");
            AddLabel(s.Channel2, 2);
            AddNumber(" %+ld RPM", long(Rpm2) - MagCheckRpm2);
        }
        return;
    }
    AddReading(s.Channel1, 1, Rpm1, Rpm1Percent);
    if (TwoChannels()) {
        Add(", ");
        AddReading(s.Channel2, 2, Rpm2, Rpm2Percent);
    }
}

// Example: three digits 1, 2, 0 with EditCharIndex 1 read "Set maintenance time: 1 2 0, digit 2".
void AddDigits(const char* title, int count) {
    Add("%s: ", title);
    for (int i = 0; i < count; ++i) Add(i ? " %d" : "%d", EntryDigits[i]);
    Add(", digit %d", EditCharIndex + 1);
}

// A cursor past the last item reads as the first item.
void AddChoice(const char* title, const char* const* items, int count) {
    Add("%s: %s", title, items[MenuCursor < count ? MenuCursor : 0]);
}

// An option text as it reads: "DETECT" is "detect", "SINGLE RPM" is "single RPM".
const char* Lower(const char* text) {
    static char lower[12];
    size_t i = 0;
    for (; text[i] && i + 1 < sizeof lower; ++i) lower[i] = char(std::tolower(uint8_t(text[i])));
    lower[i] = 0;
    // After the copy, "RPM" no longer matches at rpm, so the next search finds the following
    // "rpm".
    for (char* rpm = std::strstr(lower, "rpm"); rpm; rpm = std::strstr(rpm, "rpm")) std::memcpy(rpm, "RPM", 3);
    return lower;
}

// One walk over a setup list in the order it shows its rows: only the row under the cursor
// is written.
int RowIndex;
// Only rows actually shown advance RowIndex, so hidden rows do not shift the cursor: in a mode
// other than single there is no style row, and cursor 1 is then "RPM at 100 percent" in percent
// units, otherwise "display maximum".
void Row(const char* format, ...) {
    if (RowIndex++ != MenuCursor) return;
    va_list arguments;
    va_start(arguments, format);
    AddList(format, arguments);
    va_end(arguments);
}

void AddChannelSetup(const RpmChannel& c, const char* title) {
    const InstrumentSettingsRecord& s = InstrumentSettings;
    const bool percent = c.DisplayUnits == UnitsPercent;
    Add("%s: ", title);
    RowIndex = 0;
    Row("display %s", percent ? "percent" : "RPM");
    if (s.Mode == ModeSingle) Row("style %s", Lower(OptionText(GaugeStyleText, s.GaugeStyle)));
    if (percent) Row("RPM at 100 percent %ld", long(c.Rpm100));
    Row("display maximum %ld", long(c.DisplayMax));
    Row("display minimum %ld", long(c.DisplayMin));
    Row("high alarm %s", Lower(OptionText(OffOnText, c.HighAlarmOn)));
    Row("high alarm %ld", long(c.HighAlarm));
    Row("high caution %ld", long(c.HighCaution));
    Row("low caution %ld", long(c.LowCaution));
    Row("low alarm %s", Lower(OptionText(OffOnText, c.LowAlarmOn)));
    Row("low alarm %ld", long(c.LowAlarm));
    // Stored times ten: 25 reads "2.5".
    Row("pulses per revolution %d.%d", c.PulsesPerRevX10 / 10, c.PulsesPerRevX10 % 10);
    if (!percent) Row("increment %s", OptionText(IncrementText, c.Increment));
    if (s.Mode != ModeRotor) Row("label %.6s", c.Label);
    Row("data %s", Lower(OptionText(DataSourceText, c.DataSource)));
    // The stored address counts from 0 and is read from 1.
    if (c.DataSource == SourceZavo) Row("ZAVO address %d", s.ZavoAddress + 1);
    if (MenuEditing) Add(", editing");
}

void AddTimersSetup() {
    const InstrumentSettingsRecord& s = InstrumentSettings;
    Add("Timers setup: ");
    RowIndex = 0;
    Row("Hobbs RPM %ld", long(s.HobbsRpm));
    Row("set Hobbs time");
    Row("Hobbs code");
    Row("set maintenance time");
    Row("flight timer %s", Lower(OptionText(FlightTimerModeText, s.FlightTimerMode)));
    if (s.FlightTimerMode == FlightDetect) Row("take-off RPM %ld", long(s.TakeoffRpm));
    if (MenuEditing) Add(", editing");
}

// Ties a digit-entry screen to its spoken title and to how many EntryDigits it shows.
struct DigitScreen {
    ScreenRoutine screen;
    const char* title;
    int digits;
};

constexpr DigitScreen DigitScreens[] = {
    {SecurityCodeScreen, "Enter security code", 4},
    {CurrentSecurityCodeScreen, "Enter current security code", 4},
    {NewSecurityCodeScreen, "Enter new security code", 4},
    {ConfirmSecurityCodeScreen, "Confirm new security code", 4},
    {EnterHobbsCodeScreen, "Enter Hobbs code", 4},
    {SetHobbsTimeScreen, "Set Hobbs time", 5},
    {CurrentHobbsCodeScreen, "Enter current Hobbs code", 4},
    {NewHobbsCodeScreen, "Enter new Hobbs code", 4},
    {ConfirmHobbsCodeScreen, "Confirm new Hobbs code", 4},
    {SetMaintTimeScreen, "Set maintenance time", 3},
};

// Compares the active screen routine with each known one, and the first match writes the words; a
// screen not listed reads "LCD".
void AddScreen() {
    const ScreenRoutine screen = ScreenHandler;
    const InstrumentSettingsRecord& s = InstrumentSettings;
    const bool rotor = s.Mode == ModeRotor;
    if (screen == RunScreen) return AddRunScreen();
    if (screen == FlightPromptScreen)
        return Add("%s the flight timer? F1 no, F2 yes", FlightTimerRunning ? "Stop" : "Start");
    if (screen == DoneScreen) return Add("Done: default settings loaded");
    // A PendingCode of 1 reads as changed, and any other value as wrong.
    if (screen == CodeMessageScreen) return Add(PendingCode == 1 ? "Code changed" : "Wrong code");
    if (screen == MainMenuScreen) {
        static const char* const items[] = {"RPM setup", "timers setup", "misc setup"};
        return AddChoice("Main menu", items, 3);
    }
    if (screen == MiscSetupScreen) {
        static const char* const items[] = {"backlight", "security setup", "information", "default settings"};
        return AddChoice("Misc setup", items, 4);
    }
    if (screen == RpmSetupScreen) {
        const char* const items[] = {"mode", rotor ? "engine RPM setup" : "RPM 1 setup",
                                     rotor ? "rotor RPM setup" : "RPM 2 setup"};
        AddChoice("RPM setup", items, 3);
        // On the mode row the current mode follows the item name.
        if (MenuCursor == 0) Add(" %s", Lower(OptionText(ModeText, s.Mode)));
        return;
    }
    if (screen == SecuritySetupScreen) {
        // Cursor position 1 is the change-code row; any other position reads the security state.
        if (MenuCursor == 1) return Add("Security setup: change code");
        return Add("Security setup: security %s", s.SecurityEnabled == 1 ? "on" : "off");
    }
    if (screen == BacklightScreen) return Add("Backlight %d percent", s.Backlight);
    if (screen == InfoScreen) return Add("Information: model QTR-5, CAN %s", ZavoOn == 1 ? "OK" : "error");
    if (screen == DefaultSettingsScreen) return Add("Load default settings? F1 no, F2 yes");
    if (screen == Channel1SetupScreen) return AddChannelSetup(s.Channel1, rotor ? "Engine RPM setup" : "RPM 1 setup");
    if (screen == Channel2SetupScreen) return AddChannelSetup(s.Channel2, rotor ? "Rotor RPM setup" : "RPM 2 setup");
    if (screen == TimersSetupScreen) return AddTimersSetup();
    for (const DigitScreen& d : DigitScreens)
        if (screen == d.screen) return AddDigits(d.title, d.digits);
    Add("LCD");
}

}  // namespace

// The words for what the LCD shows now; without numbers (0) for telling whether what it
// shows has changed in meaning. Valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* WebLcdWords(int withNumbers) {
    // Starts from an empty buffer on each call, so the returned text holds only this call's words.
    Length = 0;
    Words[0] = 0;
    WithNumbers = withNumbers != 0;
    AddScreen();
    return Words;
}
