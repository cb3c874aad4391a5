/*
 * Names the screen routines and checks the state the instrument must keep after each loop pass. A
 * fixed table pairs each screen routine with its name, and three lookups read it by routine, by
 * index and by name. BrokenInvariant walks the settings record, both RPM channels, the editing
 * state, the timer and clock counters and finally the LCD buffer in that order. It returns the
 * message of the first check that fails, so a later breakage stays hidden until the earlier one
 * holds.
 */
#include "scenario/invariants.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <strings.h>

#include "graphics/lcd.h"
#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"

namespace {

struct NamedScreen {
    const char* name;
    ScreenRoutinePointer routine;
};

// The index into this table is what KnownScreenName uses, and a ScreenHandler not listed here
// breaks the invariants.
constexpr NamedScreen Screens[] = {
    {"RunScreen", RunScreen},
    {"FlightPromptScreen", FlightPromptScreen},
    {"DoneScreen", DoneScreen},
    {"MainMenuScreen", MainMenuScreen},
    {"MiscSetupScreen", MiscSetupScreen},
    {"BacklightScreen", BacklightScreen},
    {"SecuritySetupScreen", SecuritySetupScreen},
    {"InfoScreen", InfoScreen},
    {"DefaultSettingsScreen", DefaultSettingsScreen},
    {"RpmSetupScreen", RpmSetupScreen},
    {"Channel1SetupScreen", Channel1SetupScreen},
    {"Channel2SetupScreen", Channel2SetupScreen},
    {"TimersSetupScreen", TimersSetupScreen},
    {"SecurityCodeScreen", SecurityCodeScreen},
    {"CurrentSecurityCodeScreen", CurrentSecurityCodeScreen},
    {"NewSecurityCodeScreen", NewSecurityCodeScreen},
    {"ConfirmSecurityCodeScreen", ConfirmSecurityCodeScreen},
    {"EnterHobbsCodeScreen", EnterHobbsCodeScreen},
    {"SetHobbsTimeScreen", SetHobbsTimeScreen},
    {"CurrentHobbsCodeScreen", CurrentHobbsCodeScreen},
    {"NewHobbsCodeScreen", NewHobbsCodeScreen},
    {"ConfirmHobbsCodeScreen", ConfirmHobbsCodeScreen},
    {"SetMaintTimeScreen", SetMaintTimeScreen},
    {"CodeMessageScreen", CodeMessageScreen},
};

// The colours the screens and icons draw with; nothing else may reach the LCD.
constexpr uint8_t DrawnColours[] = {ColBlack, ColDarkGrey, ColLightGrey, ColRed,
                                    ColGreen, ColYellow,   ColWhite,     ColGrey};

// Built at compile time, this table has one flag per byte value, true for every value not in
// DrawnColours, so a pixel is checked with a single lookup.
constexpr std::array<bool, 256> Stray = [] {
    std::array<bool, 256> stray{};
    stray.fill(true);
    for (uint8_t colour : DrawnColours) stray[colour] = false;
    return stray;
}();

bool Within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// The bounds the channel editors wrap within.
const char* BrokenChannel(const RpmChannel& c, bool first) {
    // Each field must lie in its inclusive range; the flags and units allow only 0 or 1.
    const bool ok = Within(c.DisplayUnits, 0, 1) && Within(c.Rpm100, 100, 99000) &&
                    Within(c.DisplayMax, 100, 99000) && Within(c.DisplayMin, 0, 99000) &&
                    Within(c.LowAlarm, 0, 99000) && Within(c.LowAlarmOn, 0, 1) &&
                    Within(c.HighAlarm, 100, 99000) && Within(c.HighAlarmOn, 0, 1) &&
                    Within(c.LowCaution, 0, 99000) && Within(c.HighCaution, 100, 99000) &&
                    Within(c.PulsesPerRevX10, 1, 5000) && Within(c.Increment, 0, 4) &&
                    Within(c.DataSource, 0, 1);
    if (!ok) return first ? "Channel1 setting out of range" : "Channel2 setting out of range";
    // The six label characters must be printable ASCII, 32 to 126, and byte 6 must be the
    // terminating zero.
    for (int i = 0; i < 6; ++i)
        if (!Within(c.Label[i], 32, 126)) return first ? "Channel1.Label printable" : "Channel2.Label printable";
    if (c.Label[6] != 0) return first ? "Channel1.Label terminated" : "Channel2.Label terminated";
    return nullptr;
}

}  // namespace

const char* ScreenName(ScreenRoutinePointer screen) {
    for (const NamedScreen& s : Screens)
        if (s.routine == screen) return s.name;
    return nullptr;
}

// A null past the last entry lets callers list every screen by counting up until they get nullptr.
const char* KnownScreenName(size_t index) { return index < std::size(Screens) ? Screens[index].name : nullptr; }

ScreenRoutinePointer ScreenNamed(const char* name) {
    for (const NamedScreen& s : Screens)
        if (strcasecmp(s.name, name) == 0) return s.routine;
    return nullptr;
}

const char* BrokenInvariant() {
    const InstrumentSettingsRecord& s = InstrumentSettings;
    // The backlight must be a multiple of ten from 10 to 100: 50 passes, while 55 or 0 fails.
    if (!Within(s.Backlight, 10, 100) || s.Backlight % 10 != 0) return "Backlight 10..100 in tens";
    if (!Within(s.SecurityEnabled, 0, 1) || !Within(s.SecurityCode, 0, 9999)) return "security setting in range";
    if (!Within(s.Mode, 0, 2) || !Within(s.GaugeStyle, 0, 1) || !Within(s.ZavoAddress, 0, 3))
        return "mode, gauge style and ZAVO address in range";
    if (!Within(s.HobbsRpm, 100, 99000) || !Within(s.HobbsCode, 0, 9999) || !Within(s.FlightTimerMode, 0, 1) ||
        !Within(s.TakeoffRpm, 100, 99000))
        return "timers setting in range";
    if (const char* broken = BrokenChannel(s.Channel1, true)) return broken;
    if (const char* broken = BrokenChannel(s.Channel2, false)) return broken;

    for (uint8_t digit : EntryDigits)
        if (digit > 9) return "EntryDigits 0..9";
    // The step used by numeric editing may only be a power of ten up to 1000.
    if (EditStep != 1 && EditStep != 10 && EditStep != 100 && EditStep != 1000) return "EditStep 1, 10, 100 or 1000";
    // Every screen must consume its key within the same pass.
    if (PendingKey != KeyNone) return "PendingKey consumed by the pass";
    if (!ScreenName(ScreenHandler)) return "ScreenHandler a known screen";
    if (RunPage > 2) return "RunPage 0..2";

    // Each counter has an upper limit: for example, FlightSeconds of 60 or FlightHours of 100
    // fails here.
    if (FlightTimerRunning > 1 || FlightStopDelay > 30 || FlightSeconds > 59 || FlightMinutes > 59 ||
        FlightHours > 99)
        return "flight timer counters within their limits";
    if (HobbsTickCount > 35 || HobbsHundredths > 99 || HobbsHours > 10000) return "Hobbs counters within their limits";
    if (MaintTickCount > 59 || MaintMinutes > 59 || MaintHours > 999) return "maintenance counters within their limits";
    if (MagCheckCountdown > 60) return "MagCheckCountdown 0..60";
    if (BlinkDivider > 10 || BlinkPhase > 1 || TickDivider > 19 || SecondTick > 1)
        return "clock counters within their limits";

    // Checked after every pass, so kept cheap: black runs are skipped eight pixels at a time.
    // A plain pointer: the fuzz target's instrumented build does not inline std::array's [].
    const bool* stray = Stray.data();
    bool found = false;
    // The buffer is read eight bytes at a time; memcpy copies them into an integer without needing
    // alignment.
    for (size_t i = 0; i < sizeof LcdBuffer; i += 8) {
        uint64_t eight;
        std::memcpy(&eight, LcdBuffer + i, 8);
        // A block whose eight bytes are all zero is skipped without any table lookups.
        if (eight == 0) continue;
        // The flags of all eight bytes are ORed together, so any stray byte in the block sets
        // found.
        for (size_t k = i; k < i + 8; ++k) found |= stray[LcdBuffer[k]];
    }
    // One message covers the whole buffer; it does not say which pixel is stray.
    return found ? "LcdBuffer holds only drawn colours" : nullptr;
}
