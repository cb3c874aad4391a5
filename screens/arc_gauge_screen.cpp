/*
 * Draws the single-channel arc gauge for channel 1 around a fixed centre: zone bands over a
 * 160-degree arc, the needle, the caption and a centred readout with its highlight. The caller
 * chooses the radii and the band width.
 */
#include <cstdio>

#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "screens/gauge_scale.h"
#include "screens/screens.h"

namespace {
constexpr int16_t CentreX = 72, CentreY = 91;
constexpr int Origin = 150, Span = 160;  // from lower left clockwise over the top
}  // namespace

void DrawArcGaugeScreen(uint16_t outerRadius, uint16_t bandWidth, uint16_t needleInner) {
    const RpmChannel& ch = InstrumentSettings.Channel1;
    // RPM per degree: multiplying by 0.00625 divides by the 160-degree span, so a display range of
    // 0..3200 gives 20 RPM a degree.
    const float scale = float((static_cast<long double>(ch.DisplayMax) - ch.DisplayMin) * 0.00625L);
    DrawArcZones(ch, scale, CentreX, CentreY, bandWidth, outerRadius, Origin, Span, false);

    const int16_t angle = NeedleAngle(Rpm1, ch.DisplayMin, ch.DisplayMax, Origin, Span);
    DrawNeedle(CentreX, CentreY, angle, needleInner, outerRadius - bandWidth, outerRadius, false);

    DrawChannelCaption(100, 110, ch);

    char text[12];
    int16_t x = 96;
    if (ch.DisplayUnits == UnitsPercent) {
        DrawString(159, 75, "%", FontSel16, AlignRight, ColWhite);
        std::snprintf(text, sizeof text, "%ld", long(Rpm1Percent));
        // Moves the readout left to make room for the right-aligned % sign.
        x = 89;
    } else {
        std::snprintf(text, sizeof text, "%u", unsigned(Rpm1));
    }
    DrawString(x, 65, text, FontSel24, AlignCentre, ColWhite);
    DrawReadoutHighlight(Rpm1, ch, int16_t(TextStartX - 1), 71, TextEndX, 107, x, 65, text, FontSel24,
                         AlignCentre);
}
