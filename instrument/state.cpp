/*
 * Defines the instrument's globals, the option texts indexed by setting value and the factory
 * defaults. LoadDefaultSettings fills the settings record, giving both channels the same values,
 * then clears the maxima. The save points it reaches store nothing.
 */
#include "instrument/state.h"

#include <cstring>

InstrumentSettingsRecord InstrumentSettings;

// Each row holds the longest text plus its terminating zero: "SINGLE RPM" needs the 11 bytes of
// ModeText.
const char OffOnText[2][4] = {"OFF", "ON"};
const char ModeText[3][11] = {"SINGLE RPM", "DUAL RPM", "ROTOR"};
const char GaugeStyleText[2][9] = {"BAR", "ARC"};
const char IncrementText[5][7] = {"1RPM", "5RPM", "10RPM", "50RPM", "100RPM"};
const char DataSourceText[2][9] = {"INTERNAL", "ZAVO"};
const char FlightTimerModeText[2][9] = {"MANUAL", "DETECT"};

int32_t Rpm1Input, Rpm2Input;
int32_t Rpm1, Rpm2;
int32_t Rpm1Percent, Rpm2Percent;
int32_t MaxRpm1, MaxRpm2;
int32_t MagCheckRpm1, MagCheckRpm2;

uint32_t AlarmFlags, AlarmAcknowledged;

uint8_t FlightTimerRunning, FlightStopDelay;
uint8_t FlightSeconds, FlightMinutes, FlightHours;
uint8_t HobbsTickCount, HobbsHundredths;
uint16_t HobbsHours;
uint8_t MaintTickCount, MaintMinutes;
uint16_t MaintHours;
uint8_t TimersChanged;

ScreenRoutine ScreenHandler;
ScreenRoutine ReturnScreen;
uint8_t PendingKey;
uint8_t RunPage;
uint8_t MagCheckCountdown;
uint8_t ZavoOn;
uint8_t StopRequested;
uint8_t SecondTick;
uint8_t BlinkPhase;
uint16_t TickDivider;
uint8_t BlinkDivider;

uint8_t MenuCursor, MenuTop, MenuEditing, EditCharIndex;
uint16_t EditStep;
uint8_t EntryDigits[6];
uint16_t PendingCode;

namespace {

// Sets 100 % at 6000 RPM on a 0..6000 scale, with only the high alarm, at 5800, switched on. The
// caution points are 1000 and 5500, with 6.0 pulses per revolution and 1 RPM resolution. With
// these values an input of 6000 shows 1000 RPM.
void LoadChannelDefaults(RpmChannel& channel) {
    channel.DisplayUnits = UnitsRpm;
    channel.Rpm100 = 6000;
    channel.DisplayMax = 6000;
    channel.DisplayMin = 0;
    channel.LowAlarm = 500;
    channel.LowAlarmOn = 0;
    channel.HighAlarm = 5800;
    channel.HighAlarmOn = 1;
    channel.LowCaution = 1000;
    channel.HighCaution = 5500;
    channel.PulsesPerRevX10 = 60;
    channel.Increment = 0;
    // The literal is exactly seven bytes, the six letters and its zero, so it fills Label
    // completely.
    std::memcpy(channel.Label, "ENGINE", sizeof channel.Label);
    channel.DataSource = SourceInternal;
}

}  // namespace

void LoadDefaultSettings() {
    InstrumentSettingsRecord& s = InstrumentSettings;
    s.Backlight = 100;
    s.SecurityEnabled = 0;
    s.SecurityCode = 0;
    s.Mode = ModeSingle;
    LoadChannelDefaults(s.Channel1);
    s.GaugeStyle = StyleArc;
    s.ZavoAddress = 0;
    LoadChannelDefaults(s.Channel2);  // channel 2 is captioned "ENGINE" too
    s.HobbsRpm = 1000;
    s.HobbsCode = 0;
    s.FlightTimerMode = FlightManual;
    s.TakeoffRpm = 1000;
    // Because PowerOnSequence loads these defaults, every power-on also restarts both maxima from
    // zero.
    ResetMaxValues();
    SaveSettings();
}

void ResetMaxValues() {
    MaxRpm1 = 0;
    MaxRpm2 = 0;
    SaveMaxValues();
}

void SaveSettings() {}
void SaveTimers() {}
void SaveMaxValues() {}
