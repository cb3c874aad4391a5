#include <cstdio>

#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "screens/gauge_scale.h"
#include "screens/screens.h"

namespace {

constexpr int16_t CentreY = 52;
constexpr int Origin = 120, Span = 120;  // from the bottom through the side facing the centre to the top
constexpr uint16_t Outer = 57, BandWidth = 7;
constexpr int NeedleInner = 25;

// One half-arc gauge with its readout. The engine side is mirrored so both arcs face the
// screen centre; its "%" sign sits on the left of the readout, the rotor's on the right.
void DrawHalfGauge(const RpmChannel& ch, int32_t rpm, int32_t percent, int16_t cx, bool mirrored,
                   int16_t readoutX, int16_t percentX, uint8_t percentAlign) {
    const float scale = float((static_cast<long double>(ch.DisplayMax) - ch.DisplayMin) / 120.0L);
    DrawArcZones(ch, scale, cx, CentreY, BandWidth, Outer, Origin, Span, mirrored);
    const int16_t angle = NeedleAngle(rpm, ch.DisplayMin, ch.DisplayMax, Origin, Span);
    DrawNeedle(cx, CentreY, angle, NeedleInner, Outer - BandWidth, Outer, mirrored);

    char text[12];
    if (ch.DisplayUnits == UnitsPercent) DrawString(percentX, 58, "%", FontSel8, percentAlign, ColGrey);
    std::snprintf(text, sizeof text, "%ld", long(ch.DisplayUnits == UnitsPercent ? percent : rpm));
    DrawString(readoutX, 100, text, FontSel16, AlignCentre, ColWhite);
    DrawReadoutHighlight(rpm, ch, TextStartX, 104, int16_t(TextEndX - 1), 127, readoutX, 100, text, FontSel16,
                         AlignCentre);
}

}  // namespace

void DrawEngineRotorScreen() {
    DrawString(80, 0, "RPM", FontSel8, AlignCentre, ColGrey);
    DrawString(0, 45, "ENGINE", FontSel8, AlignLeft, ColGrey);
    DrawHalfGauge(InstrumentSettings.Channel1, Rpm1, Rpm1Percent, 20, true, 40, 22, AlignLeft);
    DrawString(159, 45, "ROTOR", FontSel8, AlignRight, ColGrey);
    DrawHalfGauge(InstrumentSettings.Channel2, Rpm2, Rpm2Percent, 140, false, 120, 138, AlignRight);

    DrawChannelNoDataCrosses({0, 0, 80, 127}, {80, 0, 159, 127});
}
