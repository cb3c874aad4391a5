// The instrument's whole state: plain globals with program lifetime, zero at
// program start. Screens, menus, the RPM processing and the loop use them directly.
#pragma once
#include <cstdint>

struct RpmChannel {
    uint8_t DisplayUnits;     // 0 "RPM", 1 "PERCENT"
    int32_t Rpm100;           // the RPM that counts as 100 %
    int32_t DisplayMax;       // top of the gauge scale
    int32_t DisplayMin;       // bottom of the gauge scale
    int32_t LowAlarm;
    uint8_t LowAlarmOn;       // 0 "OFF", 1 "ON"
    int32_t HighAlarm;
    uint8_t HighAlarmOn;
    int32_t LowCaution;
    int32_t HighCaution;
    int16_t PulsesPerRevX10;  // pulses per revolution in tenths: 60 is 6.0
    uint8_t Increment;        // 0..4: display resolution 1, 5, 10, 50, 100 RPM
    char Label[7];            // six printable characters and a terminating zero
    uint8_t DataSource;       // 0 "INTERNAL", 1 "ZAVO"
};

struct InstrumentSettingsRecord {
    uint8_t Backlight;        // percent, 10..100 in steps of 10
    uint8_t SecurityEnabled;  // 0 "OFF", 1 "ON"
    uint16_t SecurityCode;    // 0..9999
    uint8_t Mode;             // 0 "SINGLE RPM", 1 "DUAL RPM", 2 "ROTOR"
    RpmChannel Channel1;      // the engine
    uint8_t GaugeStyle;       // 0 "BAR", 1 "ARC"; instrument-wide
    uint8_t ZavoAddress;      // 0..3, shown as 1..4; instrument-wide
    RpmChannel Channel2;      // second engine input or the rotor
    int32_t HobbsRpm;
    uint16_t HobbsCode;       // 0: SET HOBBS TIME asks for no code
    uint8_t FlightTimerMode;  // 0 "MANUAL", 1 "DETECT"
    int32_t TakeoffRpm;
};

extern InstrumentSettingsRecord InstrumentSettings;

enum : uint8_t { ModeSingle = 0, ModeDual = 1, ModeRotor = 2 };
enum : uint8_t { UnitsRpm = 0, UnitsPercent = 1 };
enum : uint8_t { StyleBar = 0, StyleArc = 1 };
enum : uint8_t { SourceInternal = 0, SourceZavo = 1 };
enum : uint8_t { FlightManual = 0, FlightDetect = 1 };

// Option texts: fixed-width slots indexed by the setting's value.
extern const char OffOnText[2][4];
extern const char ModeText[3][11];
extern const char GaugeStyleText[2][9];
extern const char IncrementText[5][7];
extern const char DataSourceText[2][9];
extern const char FlightTimerModeText[2][9];

// The text of a setting's value; a value beyond the table shows the first text
// rather than reading past it.
template <unsigned N, unsigned W>
const char* OptionText(const char (&table)[N][W], unsigned value) {
    return table[value < N ? value : 0];
}

// Measured values.
extern int32_t Rpm1Input, Rpm2Input;  // pulses per minute from the sliders
extern int32_t Rpm1, Rpm2;
extern int32_t Rpm1Percent, Rpm2Percent;
extern int32_t MaxRpm1, MaxRpm2;
extern int32_t MagCheckRpm1, MagCheckRpm2;

// Alarm bit sets: bit 0 channel 1, bit 1 channel 2.
extern uint32_t AlarmFlags, AlarmAcknowledged;

// Timer counters.
extern uint8_t FlightTimerRunning, FlightStopDelay;
extern uint8_t FlightSeconds, FlightMinutes, FlightHours;
extern uint8_t HobbsTickCount, HobbsHundredths;
extern uint16_t HobbsHours;
extern uint8_t MaintTickCount, MaintMinutes;
extern uint16_t MaintHours;
extern uint8_t TimersChanged;

// Run-screen, key and clock state.
using ScreenRoutine = void (*)();
extern ScreenRoutine ScreenHandler;
extern ScreenRoutine ReturnScreen;  // where a message screen goes on any key

enum : uint8_t { KeyNone = 0, KeyLeft = 1, KeyRight = 2, KeyPush = 3, KeyPlus = 4, KeyMinus = 5 };
extern uint8_t PendingKey;
extern uint8_t RunPage;            // 0 gauges, 1 timers, 2 max values
extern uint8_t MagCheckCountdown;  // ticks left of a running mag check; 0 none
extern uint8_t ZavoOn;
extern uint8_t StopRequested;
extern uint8_t SecondTick;
extern uint8_t BlinkPhase;
extern uint16_t TickDivider;
extern uint8_t BlinkDivider;

// Menu and digit-entry state.
extern uint8_t MenuCursor, MenuTop, MenuEditing, EditCharIndex;
extern uint16_t EditStep;
extern uint8_t EntryDigits[6];
extern uint16_t PendingCode;

void LoadDefaultSettings();
void ResetMaxValues();
// Moments at which the instrument commits to permanent storage; the simulator stores nothing.
void SaveSettings();
void SaveTimers();
void SaveMaxValues();
