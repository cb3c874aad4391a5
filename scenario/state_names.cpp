#include "scenario/state_names.h"

#include <strings.h>

#include "instrument/state.h"

namespace {

#define U8(v) {#v, StateValue::Unsigned8, &v}
#define U16(v) {#v, StateValue::Unsigned16, &v}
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
    std::string digits;
    for (int i = 0; i < 6; ++i) {
        const uint8_t d = static_cast<const uint8_t*>(address)[i];
        digits += d <= 9 ? char('0' + d) : '?';
    }
    return digits;
}

const StateValue* StateValueNamed(const std::string& name) {
    for (const StateValue& v : Values)
        if (strcasecmp(v.name, name.c_str()) == 0) return &v;
    return nullptr;
}
