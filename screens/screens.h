// Screens of normal operation. A screen is a routine without arguments held in
// ScreenHandler: it draws its whole picture into the cleared LCD, then consumes PendingKey.
#pragma once
#include <cstdint>

struct RpmChannel;

// Run-screen dispatcher and keys.
void RunScreen();

// Gauge screens.
struct BarGaugeParams {
    uint16_t Left;
    uint16_t Top;
    uint16_t Length;
    uint16_t Height;
    int32_t Value;
    int32_t Max;
    int32_t Min;
    int32_t LowAlarm;
    int32_t LowCaution;
    int32_t HighCaution;
    int32_t HighAlarm;
};
void DrawArcGaugeScreen(uint16_t outerRadius, uint16_t bandWidth, uint16_t needleInner);
void DrawBarGaugeScreen();
void DrawBarGauge(BarGaugeParams& params);
void DrawDualScreen();
void DrawEngineRotorScreen();

// Mag check and max values.
void DrawMagCheckSingle();
void DrawMagCheckDual();
void DrawMaxValuesPage();
void DrawMaxReadout1();
void DrawMaxReadout2();

// Timers page, corners, flight prompt and the DONE message.
void DrawFlightTimeCorner();
void DrawHobbsCorner();
void TimersPage();
void FlightPromptScreen();
void DoneScreen();
