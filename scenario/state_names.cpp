/*
 * Gives scenario steps access to the instrument's globals by name. Values is a fixed table of
 * StateValue entries. Each entry holds the variable's stringized name, a kind saying how to read
 * the bytes at its address, and sometimes a list of names whose index is the stored number.
 * StateValueNamed and StateValueAt find entries, and the StateValue methods read and write through
 * the address by kind. NearestName suggests the closest name when a word matches none.
 */
#include "scenario/state_names.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

#include "graphics/text.h"
#include "instrument/state.h"
#include "scenario/invariants.h"

namespace {

// Each name list ends in nullptr, and a name's index is the number stored; in Keys, KNOB is 3.
constexpr const char* OffOn[] = {"OFF", "ON", nullptr};
constexpr const char* Modes[] = {"SINGLE", "DUAL", "ROTOR", nullptr};
constexpr const char* Units[] = {"RPM", "PERCENT", nullptr};
constexpr const char* Styles[] = {"BAR", "ARC", nullptr};
constexpr const char* Sources[] = {"INTERNAL", "ZAVO", nullptr};
constexpr const char* FlightModes[] = {"MANUAL", "DETECT", nullptr};
constexpr const char* Increments[] = {"1RPM", "5RPM", "10RPM", "50RPM", "100RPM", nullptr};
constexpr const char* Keys[] = {"NONE", "F1", "F2", "KNOB", "PLUS", "MINUS", nullptr};

// Each macro stringizes its argument as the entry's name, so a setting is named by its field path.
// CHANNEL(1) yields names such as Channel1.HighAlarm, because ## pastes the number before the
// inner macros stringize.
#define U8(v) {#v, StateValue::Unsigned8, &v}
#define NAMED(v, names) {#v, StateValue::Unsigned8, &v, names}
#define NAMED_SETTING(field, names) {#field, StateValue::Unsigned8, &InstrumentSettings.field, names}
#define U16(v) {#v, StateValue::Unsigned16, &v}
#define I16(v) {#v, StateValue::Signed16, &v}
#define SCREEN(v) {#v, StateValue::Screen, &v}
#define I32(v) {#v, StateValue::Signed32, &v}
#define U32(v) {#v, StateValue::Unsigned32, &v}
#define SETTING(kind, field) {#field, StateValue::kind, &InstrumentSettings.field}
#define CHANNEL(n)                                                                                       \
    NAMED_SETTING(Channel##n.DisplayUnits, Units), SETTING(Signed32, Channel##n.Rpm100),               \
        SETTING(Signed32, Channel##n.DisplayMax), SETTING(Signed32, Channel##n.DisplayMin),            \
        SETTING(Signed32, Channel##n.LowAlarm), NAMED_SETTING(Channel##n.LowAlarmOn, OffOn),           \
        SETTING(Signed32, Channel##n.HighAlarm), NAMED_SETTING(Channel##n.HighAlarmOn, OffOn),         \
        SETTING(Signed32, Channel##n.LowCaution), SETTING(Signed32, Channel##n.HighCaution),           \
        SETTING(Signed16, Channel##n.PulsesPerRevX10), NAMED_SETTING(Channel##n.Increment, Increments), \
        SETTING(Label, Channel##n.Label), NAMED_SETTING(Channel##n.DataSource, Sources)

const StateValue Values[] = {
    I32(Rpm1), I32(Rpm2), I32(Rpm1Percent), I32(Rpm2Percent), I32(MaxRpm1), I32(MaxRpm2),
    I32(Rpm1Input), I32(Rpm2Input), I32(MagCheckRpm1), I32(MagCheckRpm2),
    U32(AlarmFlags), U32(AlarmAcknowledged),
    U8(RunPage), U8(MagCheckCountdown), NAMED(PendingKey, Keys), NAMED(ZavoOn, OffOn), U8(BlinkPhase), U8(SecondTick),
    U8(MenuCursor), U8(MenuTop), U8(MenuEditing), U8(EditCharIndex), U16(EditStep), U16(PendingCode),
    {"EntryDigits", StateValue::Digits, EntryDigits},
    U8(FlightHours), U8(FlightMinutes), U8(FlightSeconds), NAMED(FlightTimerRunning, OffOn), U8(FlightStopDelay),
    U16(HobbsHours), U8(HobbsHundredths), U8(HobbsTickCount),
    U16(MaintHours), U8(MaintMinutes), U8(MaintTickCount),
    SETTING(Unsigned8, Backlight), NAMED_SETTING(SecurityEnabled, OffOn), SETTING(Unsigned16, SecurityCode),
    NAMED_SETTING(Mode, Modes), NAMED_SETTING(GaugeStyle, Styles), SETTING(Unsigned8, ZavoAddress),
    SETTING(Signed32, HobbsRpm), SETTING(Unsigned16, HobbsCode), NAMED_SETTING(FlightTimerMode, FlightModes),
    SETTING(Signed32, TakeoffRpm),
    CHANNEL(1), CHANNEL(2),
    // The rest of the instrument's state: with the values above, a snapshot of all of it.
    SCREEN(ScreenHandler), SCREEN(ReturnScreen), U16(TickDivider), U8(BlinkDivider), U8(TimersChanged),
    I16(TextStartX), I16(TextEndX),
};

}  // namespace

const char StateNameExamples[] = "Rpm1, FlightMinutes, Mode or Channel1.HighAlarm";

// Widens the variable to int64_t according to its kind, keeping its sign; text kinds read as 0.
int64_t StateValue::Number() const {
    switch (kind) {
    case Unsigned8: return *static_cast<const uint8_t*>(address);
    case Unsigned16: return *static_cast<const uint16_t*>(address);
    case Signed16: return *static_cast<const int16_t*>(address);
    case Signed32: return *static_cast<const int32_t*>(address);
    case Unsigned32: return *static_cast<const uint32_t*>(address);
    default: return 0;
    }
}

std::string StateValue::Text() const {
    // A label is exactly six bytes, taken as they are, with no terminator looked for.
    if (kind == Label) return std::string(static_cast<const char*>(address), 6);
    if (kind == Screen) {
        const ScreenRoutinePointer routine = *static_cast<const ScreenRoutinePointer*>(address);
        const char* name = ScreenName(routine);
        return routine == nullptr ? "none" : name ? name : "unknown";
    }
    // Each of the six bytes from 0 to 9 shows as its digit and any other byte as '?', so
    // {1,2,10,0,0,0} reads "12?000".
    std::string digits;
    for (int i = 0; i < 6; ++i) {
        const uint8_t d = static_cast<const uint8_t*>(address)[i];
        digits += d <= 9 ? char('0' + d) : '?';
    }
    return digits;
}

// Together with Highest, gives the range a number may take; unsigned kinds start at 0 and text
// kinds give 0..0.
int64_t StateValue::Lowest() const {
    switch (kind) {
    case Signed16: return INT16_MIN;
    case Signed32: return INT32_MIN;
    default: return 0;
    }
}

int64_t StateValue::Highest() const {
    switch (kind) {
    case Unsigned8: return UINT8_MAX;
    case Unsigned16: return UINT16_MAX;
    case Signed16: return INT16_MAX;
    case Signed32: return INT32_MAX;
    case Unsigned32: return UINT32_MAX;
    default: return 0;
    }
}

// Stores only the low bits of the kind's width, so 300 stored into an Unsigned8 reads back as 44;
// Lowest and Highest give the range that keeps a value intact.
void StateValue::SetNumber(int64_t value) const {
    switch (kind) {
    case Unsigned8: *static_cast<uint8_t*>(address) = uint8_t(value); break;
    case Unsigned16: *static_cast<uint16_t*>(address) = uint16_t(value); break;
    case Signed16: *static_cast<int16_t*>(address) = int16_t(value); break;
    case Signed32: *static_cast<int32_t*>(address) = int32_t(value); break;
    case Unsigned32: *static_cast<uint32_t*>(address) = uint32_t(value); break;
    default: break;
    }
}

// Label needs exactly six bytes, Digits needs one to six decimal characters, and Screen needs
// "none" in any case or a name that ScreenNamed knows. Numeric kinds have no text form.
bool StateValue::WellFormedText(const std::string& text) const {
    switch (kind) {
    case Label: return text.size() == 6;
    case Digits: return !text.empty() && text.size() <= 6 && text.find_first_not_of("0123456789") == std::string::npos;
    case Screen: return strcasecmp(text.c_str(), "none") == 0 || ScreenNamed(text.c_str()) != nullptr;
    default: return false;
    }
}

bool StateValue::SetText(const std::string& text) const {
    if (!WellFormedText(text)) return false;
    if (kind == Label) {
        text.copy(static_cast<char*>(address), 6);
    } else if (kind == Digits) {
        // Only as many leading digits as the text holds are written; the rest keep their values,
        // which matches a comparison with the first entry digits.
        for (size_t i = 0; i < text.size(); ++i) static_cast<uint8_t*>(address)[i] = uint8_t(text[i] - '0');
    } else {
        *static_cast<ScreenRoutinePointer*>(address) =
            strcasecmp(text.c_str(), "none") == 0 ? nullptr : ScreenNamed(text.c_str());
    }
    return true;
}

// Lets callers walk the table by index; returns nullptr past its end.
const StateValue* StateValueAt(size_t index) { return index < std::size(Values) ? &Values[index] : nullptr; }

const StateValue* StateValueNamed(const std::string& name) {
    for (const StateValue& v : Values)
        if (strcasecmp(v.name, name.c_str()) == 0) return &v;
    return nullptr;
}

// Walks the list up to its terminator, so a negative number, or one past the last name, gives
// nullptr.
const char* StateValue::NameOf(int64_t number) const {
    if (!names) return nullptr;
    for (int64_t i = 0; names[i]; ++i)
        if (i == number) return names[i];
    return nullptr;
}

bool StateValue::NumberNamed(const std::string& name, int64_t& number) const {
    for (int64_t i = 0; names && names[i]; ++i)
        if (strcasecmp(names[i], name.c_str()) == 0) {
            number = i;
            return true;
        }
    return false;
}

// Falls back to the decimal number: PendingKey 9 shows as "9", while 3 shows as KNOB.
std::string StateValue::Shown(int64_t number) const {
    const char* name = NameOf(number);
    return name ? name : std::to_string(number);
}

std::string StateValue::Description() const {
    switch (kind) {
    case Label: return "text: six characters, in \"double quotes\" when they hold spaces";
    case Digits: return "digits: one to six, compared with the first entry digits";
    case Screen: {
        std::string text = "screen: none";
        for (size_t i = 0; const char* screen = KnownScreenName(i); ++i) text += std::string(", ") + screen;
        return text;
    }
    default: break;
    }
    // Indexed by kind, which at this point is one of the five numeric kinds; a named value then
    // appends each name with its number, such as ": OFF (0), ON (1)".
    static const char* const types[] = {"unsigned 8-bit", "unsigned 16-bit", "signed 16-bit", "signed 32-bit",
                                        "unsigned 32-bit"};
    std::string text = types[kind];
    for (int64_t i = 0; names && names[i]; ++i)
        text += (i ? ", " : ": ") + std::string(names[i]) + " (" + std::to_string(i) + ")";
    return text;
}

std::string StateNamesList() {
    size_t width = 0;
    for (const StateValue& v : Values) width = std::max(width, std::string(v.name).size());
    std::string list;
    for (const StateValue& v : Values) {
        const std::string name = v.name;
        // Pads every name to the longest name plus two spaces, so the descriptions line up in one
        // column.
        list += name + std::string(width + 2 - name.size(), ' ') + v.Description() + "\n";
    }
    return list;
}

namespace {

std::string Lower(const char* text) {
    std::string s(text);
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Edits (insert, delete, replace, swap two neighbours) from a to b.
size_t Distance(const std::string& a, const std::string& b) {
    // Optimal string alignment distance by dynamic programming: d[i][j] is the cost from the first
    // i characters of a to the first j of b, and row and column 0 are pure insertions and
    // deletions.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            // A swap of two neighbours counts as one edit, so rpm1 against rmp1 scores 1 rather
            // than 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

}  // namespace

const char* NearestName(const std::string& word, const char* const* candidates) {
    constexpr size_t LongestCompared = 64;  // a name is short; a long token or a control character is no slip
    if (word.empty() || word.size() > LongestCompared ||
        std::any_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return nullptr;
    const std::string wanted = Lower(word.c_str());
    const size_t dot = wanted.rfind('.');
    const std::string last = dot == std::string::npos ? "" : wanted.substr(dot + 1);
    // The distance accepted grows with the word: 1 edit for up to 3 characters, 2 for up to 6, and
    // 3 for longer words. best starts one above that, so nothing farther is returned.
    const size_t allowed = wanted.size() <= 3 ? 1 : wanted.size() <= 6 ? 2 : 3;
    const char* nearest = nullptr;
    size_t best = allowed + 1;
    for (size_t i = 0; candidates[i]; ++i) {
        // When the part after the last dot equals a candidate, it scores 1. A word of four or more
        // characters that begins a candidate scores exactly allowed, so any nearer edit-distance
        // match still wins.
        const std::string candidate = Lower(candidates[i]);
        // A name begun but not finished (MainMenu for MainMenuScreen) is a weak match.
        const size_t distance = candidate == last                                         ? 1
                                : wanted.size() >= 4 && candidate.rfind(wanted, 0) == 0 ? allowed
                                                                                        : Distance(wanted, candidate);
        // Strict less-than keeps the earlier candidate on a tie.
        if (distance < best) best = distance, nearest = candidates[i];
    }
    return nearest;
}
