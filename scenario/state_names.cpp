#include "scenario/state_names.h"

#include <strings.h>

#include <iterator>

#include "graphics/text.h"
#include "instrument/state.h"
#include "scenario/invariants.h"

namespace {

#define U8(v) {#v, StateValue::Unsigned8, &v}
#define U16(v) {#v, StateValue::Unsigned16, &v}
#define I16(v) {#v, StateValue::Signed16, &v}
#define SCREEN(v) {#v, StateValue::Screen, &v}
#define I32(v) {#v, StateValue::Signed32, &v}
#define U32(v) {#v, StateValue::Unsigned32, &v}
#define SETTING(kind, field) {#field, StateValue::kind, &InstrumentSettings.field}
#define CHANNEL(n)                                                                                       \
    SETTING(Unsigned8, Channel##n.DisplayUnits), SETTING(Signed32, Channel##n.Rpm100),                 \
        SETTING(Signed32, Channel##n.DisplayMax), SETTING(Signed32, Channel##n.DisplayMin),            \
        SETTING(Signed32, Channel##n.LowAlarm), SETTING(Unsigned8, Channel##n.LowAlarmOn),             \
        SETTING(Signed32, Channel##n.HighAlarm), SETTING(Unsigned8, Channel##n.HighAlarmOn),           \
        SETTING(Signed32, Channel##n.LowCaution), SETTING(Signed32, Channel##n.HighCaution),           \
        SETTING(Signed16, Channel##n.PulsesPerRevX10), SETTING(Unsigned8, Channel##n.Increment),       \
        SETTING(Label, Channel##n.Label), SETTING(Unsigned8, Channel##n.DataSource)

const StateValue Values[] = {
    I32(Rpm1), I32(Rpm2), I32(Rpm1Percent), I32(Rpm2Percent), I32(MaxRpm1), I32(MaxRpm2),
    I32(Rpm1Input), I32(Rpm2Input), I32(MagCheckRpm1), I32(MagCheckRpm2),
    U32(AlarmFlags), U32(AlarmAcknowledged),
    U8(RunPage), U8(MagCheckCountdown), U8(PendingKey), U8(ZavoOn), U8(BlinkPhase), U8(SecondTick),
    U8(MenuCursor), U8(MenuTop), U8(MenuEditing), U8(EditCharIndex), U16(EditStep), U16(PendingCode),
    {"EntryDigits", StateValue::Digits, EntryDigits},
    U8(FlightHours), U8(FlightMinutes), U8(FlightSeconds), U8(FlightTimerRunning), U8(FlightStopDelay),
    U16(HobbsHours), U8(HobbsHundredths), U8(HobbsTickCount),
    U16(MaintHours), U8(MaintMinutes), U8(MaintTickCount),
    SETTING(Unsigned8, Backlight), SETTING(Unsigned8, SecurityEnabled), SETTING(Unsigned16, SecurityCode),
    SETTING(Unsigned8, Mode), SETTING(Unsigned8, GaugeStyle), SETTING(Unsigned8, ZavoAddress),
    SETTING(Signed32, HobbsRpm), SETTING(Unsigned16, HobbsCode), SETTING(Unsigned8, FlightTimerMode),
    SETTING(Signed32, TakeoffRpm),
    CHANNEL(1), CHANNEL(2),
    // The rest of the instrument's state: with the values above, a snapshot of all of it.
    SCREEN(ScreenHandler), SCREEN(ReturnScreen), U16(TickDivider), U8(BlinkDivider), U8(TimersChanged),
    I16(TextStartX), I16(TextEndX),
};

}  // namespace

const char StateNameExamples[] = "Rpm1, FlightMinutes, Mode or Channel1.HighAlarm";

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
    if (kind == Label) return std::string(static_cast<const char*>(address), 6);
    if (kind == Screen) {
        const ScreenRoutinePointer routine = *static_cast<const ScreenRoutinePointer*>(address);
        const char* name = ScreenName(routine);
        return routine == nullptr ? "none" : name ? name : "unknown";
    }
    std::string digits;
    for (int i = 0; i < 6; ++i) {
        const uint8_t d = static_cast<const uint8_t*>(address)[i];
        digits += d <= 9 ? char('0' + d) : '?';
    }
    return digits;
}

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
        for (size_t i = 0; i < text.size(); ++i) static_cast<uint8_t*>(address)[i] = uint8_t(text[i] - '0');
    } else {
        *static_cast<ScreenRoutinePointer*>(address) =
            strcasecmp(text.c_str(), "none") == 0 ? nullptr : ScreenNamed(text.c_str());
    }
    return true;
}

const StateValue* StateValueAt(size_t index) { return index < std::size(Values) ? &Values[index] : nullptr; }

const StateValue* StateValueNamed(const std::string& name) {
    for (const StateValue& v : Values)
        if (strcasecmp(v.name, name.c_str()) == 0) return &v;
    return nullptr;
}
