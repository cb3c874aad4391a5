// The LCD in words, for the page's screen-reader description: the current screen and its
// main reading ("Engine 5900 RPM, overspeed alarm") or the menu item under the cursor,
// read from the instrument's state as the screens draw it.
#include <emscripten/emscripten.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>

#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"

namespace {

char Words[200];
int Length;
bool WithNumbers;  // without them, two readings of the same screen and state read alike

void Add(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int room = int(sizeof Words) - Length;
    const int written = std::vsnprintf(Words + Length, size_t(room), format, arguments);
    va_end(arguments);
    if (written > 0) Length += written < room ? written : room - 1;
}

void AddNumber(const char* format, long value) {
    if (WithNumbers) Add(format, value);
    else Add("#");
}

// "ENGINE" reads "Engine": capitals are spelled out letter by letter by some readers.
void AddLower(const char* text) {
    const int start = Length;
    Add("%s", text);
    for (int i = start; i < Length; ++i)
        Words[i] = char(i == start ? std::toupper(uint8_t(Words[i])) : std::tolower(uint8_t(Words[i])));
}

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
    if (rpm > channel.HighAlarm) Add(", overspeed alarm");
    else if (rpm < channel.LowAlarm) Add(", low RPM alarm");
    else if (rpm > channel.HighCaution) Add(", high caution");
    else if (rpm < channel.LowCaution) Add(", low caution");
}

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

int32_t Percent(int32_t rpm, const RpmChannel& channel) { return channel.Rpm100 ? rpm * 100 / channel.Rpm100 : 0; }

void AddRunScreen() {
    const InstrumentSettingsRecord& s = InstrumentSettings;
    if (RunPage == 1) {
        Add("Timers: flight time ");
        AddNumber("%ld", FlightHours);
        AddNumber(":%02ld", FlightMinutes);
        AddNumber(", Hobbs %ld", HobbsHours);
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

void AddDigits(const char* title, int count) {
    Add("%s: ", title);
    for (int i = 0; i < count; ++i) Add(i ? " %d" : "%d", EntryDigits[i]);
    Add(", digit %d", EditCharIndex + 1);
}

void AddChoice(const char* title, const char* const* items, int count) {
    Add("%s: %s", title, items[MenuCursor < count ? MenuCursor : 0]);
}

void AddListRow(const char* title) {
    Add("%s, row %d%s", title, MenuCursor + 1, MenuEditing ? ", editing" : "");
}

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

void AddScreen() {
    const ScreenRoutine screen = ScreenHandler;
    const InstrumentSettingsRecord& s = InstrumentSettings;
    const bool rotor = s.Mode == ModeRotor;
    if (screen == RunScreen) return AddRunScreen();
    if (screen == FlightPromptScreen)
        return Add("%s the flight timer? F1 no, F2 yes", FlightTimerRunning ? "Stop" : "Start");
    if (screen == DoneScreen) return Add("Done: default settings loaded");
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
        if (MenuCursor == 0) {
            Add(" ");
            AddLower(OptionText(ModeText, s.Mode));
        }
        return;
    }
    if (screen == SecuritySetupScreen) {
        if (MenuCursor == 1) return Add("Security setup: change code");
        return Add("Security setup: security %s", s.SecurityEnabled == 1 ? "on" : "off");
    }
    if (screen == BacklightScreen) return Add("Backlight %d percent", s.Backlight);
    if (screen == InfoScreen) return Add("Information: model QTR-5, CAN %s", ZavoOn == 1 ? "OK" : "error");
    if (screen == DefaultSettingsScreen) return Add("Load default settings? F1 no, F2 yes");
    if (screen == Channel1SetupScreen) return AddListRow(rotor ? "Engine RPM setup" : "RPM 1 setup");
    if (screen == Channel2SetupScreen) return AddListRow(rotor ? "Rotor RPM setup" : "RPM 2 setup");
    if (screen == TimersSetupScreen) return AddListRow("Timers setup");
    for (const DigitScreen& d : DigitScreens)
        if (screen == d.screen) return AddDigits(d.title, d.digits);
    Add("LCD");
}

}  // namespace

// The words for what the LCD shows now; without numbers (0) for telling whether what it
// shows has changed in meaning. Valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* WebLcdWords(int withNumbers) {
    Length = 0;
    Words[0] = 0;
    WithNumbers = withNumbers != 0;
    AddScreen();
    return Words;
}
