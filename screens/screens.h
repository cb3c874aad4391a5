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

// Readout highlight, tested with the channel's RPM value (also for percent readouts):
// beyond an alarm limit a red box blinking with BlinkPhase, beyond a caution limit a
// steady yellow box with the text redrawn in black. The text is redrawn as given.
void DrawReadoutHighlight(int32_t value, const RpmChannel& channel, int16_t boxLeft, int16_t boxTop,
                          int16_t boxRight, int16_t boxBottom, int16_t x, int16_t y, const char* text,
                          uint8_t font, uint8_t align);
// A channel's data is missing when it comes from the ZAVO unit and the unit is off.
bool ChannelDataMissing(const RpmChannel& channel);
// Two red strokes: (x0, y0) to (x1, y1), then (x0, y1) to (x1, y0).
void DrawNoDataCross(int16_t x0, int16_t y0, int16_t x1, int16_t y1);
// The crosses of a two-channel layout: the whole screen when both channels are
// missing, otherwise a cross over the area of each missing channel, channel 1 first.
struct CrossArea {
    int16_t x0, y0, x1, y1;
};
void DrawChannelNoDataCrosses(CrossArea first, CrossArea second);
// Those of the two-readout layout (upper and lower half).
void DrawDualNoDataCrosses();
// The channel's Label followed by " RPM", centred, in grey.
void DrawChannelCaption(int16_t x, int16_t y, const RpmChannel& channel);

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
