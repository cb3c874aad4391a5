/*
 * Turns each channel's slider input into the shown RPM, the percent of the channel's 100 % RPM,
 * the running maximum and the channel's alarm bit. LoopPass calls it for both channels on each
 * pass.
 */
#include "instrument/rpm.h"

#include "instrument/state.h"

namespace {

int32_t IncrementStep(uint8_t increment) {
    switch (increment) {
        case 1: return 5;
        case 2: return 10;
        case 3: return 50;
        case 4: return 100;
        default: return 1;
    }
}

}  // namespace

void UpdateRpmChannel(uint8_t channel) {
    const bool first = channel == 1;
    const RpmChannel& settings = first ? InstrumentSettings.Channel1 : InstrumentSettings.Channel2;
    const int32_t input = first ? Rpm1Input : Rpm2Input;
    int32_t& rpm = first ? Rpm1 : Rpm2;
    int32_t& percent = first ? Rpm1Percent : Rpm2Percent;
    int32_t& maximum = first ? MaxRpm1 : MaxRpm2;
    const uint32_t bit = first ? 1u : 2u;

    // The editors keep both divisors positive; guard anyway so no pass can fault.
    const int32_t pulses = settings.PulsesPerRevX10 > 0 ? settings.PulsesPerRevX10 : 1;
    const int32_t rpm100 = settings.Rpm100 > 0 ? settings.Rpm100 : 1;

    // The input is in pulses per minute and the divisor is in tenths. An input of 3000 with
    // PulsesPerRevX10 of 60 gives 3000*10/60 = 500 RPM, capped at 99999 before rounding.
    int32_t value = input * 10 / pulses;
    if (value > 99999) value = 99999;
    const int32_t step = IncrementStep(settings.Increment);
    // Rounds to the nearest step, halves going up. With step 50, 1224 becomes 50*(1249/50) = 1200
    // and 1225 becomes 1250.
    value = step * ((value + step / 2) / step);

    rpm = value;
    percent = value * 100 / rpm100;
    if (value > maximum) {
        maximum = value;
        SaveMaxValues();
    }

    const bool inAlarm = (settings.LowAlarmOn == 1 && value < settings.LowAlarm) ||
                         (settings.HighAlarmOn == 1 && value > settings.HighAlarm);
    if (inAlarm) {
        AlarmFlags |= bit;
    } else {
        AlarmFlags &= ~bit;
        AlarmAcknowledged &= ~bit;  // the next alarm needs a new acknowledgement
    }
}

void AcknowledgeAlarms() {
    for (uint32_t bit = 1; bit <= 2; bit <<= 1) {
        // A pending key is consumed by the first unacknowledged alarm it meets. A second standing
        // alarm therefore needs another key.
        if ((AlarmFlags & bit) && !(AlarmAcknowledged & bit) && PendingKey != KeyNone) {
            AlarmAcknowledged |= bit;
            PendingKey = KeyNone;
        }
    }
}

bool AlarmLampBright() { return AlarmFlags != 0 && AlarmAcknowledged == 0; }
