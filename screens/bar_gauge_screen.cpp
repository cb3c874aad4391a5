/*
 * Draws the bar gauge screen for channel 1: a large readout with its highlight, a horizontal bar
 * of zones with a white marker at the value, then the caption. DrawBarGauge clamps the limits and
 * the value inside the caller's params before drawing, so it changes those params in place.
 */
#include <cstdio>

#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "screens/gauge_scale.h"
#include "screens/screens.h"

void DrawBarGauge(BarGaugeParams& p) {
    // The upper limits and the value are held inside the scale, in this order.
    if (p.HighAlarm > p.Max) p.HighAlarm = p.Max;
    if (p.HighCaution > p.Max) p.HighCaution = p.Max;
    if (p.HighCaution > p.HighAlarm) p.HighCaution = p.HighAlarm;
    if (p.HighAlarm < p.Min) p.HighAlarm = p.Min;
    if (p.HighCaution < p.Min) p.HighCaution = p.Min;
    if (p.Value > p.Max) p.Value = p.Max;
    if (p.Value < p.Min) p.Value = p.Min;

    const int left = p.Left, top = p.Top, bottom = p.Top + p.Height;
    // RPM per pixel. A zero Length gives 0, which GaugeZones treats as an empty scale; for
    // example, 0..3000 over 150 pixels is 20.
    const float scale =
        p.Length == 0 ? 0.0f : float((static_cast<long double>(p.Max) - p.Min) / p.Length);
    GaugeZone zones[GaugeZoneCount];
    if (GaugeZones(scale, p.Min, p.Length, p.LowAlarm, p.LowCaution, p.HighCaution, p.HighAlarm, zones)) {
        for (const GaugeZone& zone : zones)
            FillRect(int16_t(left + zone.from), int16_t(top), int16_t(left + zone.to), int16_t(bottom), zone.colour);
    }

    // An empty scale leaves the marker at the start of the bar.
    const long double position =
        scale == 0.0f ? left : left + (static_cast<long double>(p.Value) - p.Min) / scale;
    // The lower clamp of left + 2 keeps the 5-pixel marker (m - 2 .. m + 2) from starting before
    // the bar's left edge.
    const int m = ClampedTrunc(position, left + 2, left + p.Length);
    FillRect(int16_t(m - 2), int16_t(top - 3), int16_t(m + 2), int16_t(bottom + 3), ColWhite);
}

void DrawBarGaugeScreen() {
    const RpmChannel& ch = InstrumentSettings.Channel1;
    char text[12];
    if (ch.DisplayUnits == UnitsPercent) {
        DrawString(159, 40, "%", FontSel16, AlignRight, ColWhite);
        std::snprintf(text, sizeof text, "%ld", long(Rpm1Percent));
    } else {
        std::snprintf(text, sizeof text, "%ld", long(Rpm1));
    }
    DrawString(80, 17, text, FontSel34, AlignCentre, ColWhite);
    DrawReadoutHighlight(Rpm1, ch, TextStartX, 25, TextEndX, 79, 80, 17, text, FontSel34, AlignCentre);

    // Fields in declaration order: Left 5, Top 88, Length 150, Height 18, then the value, Max, Min
    // and the four limits.
    BarGaugeParams bar{5, 88, 150, 18, Rpm1, ch.DisplayMax, ch.DisplayMin,
                       ch.LowAlarm, ch.LowCaution, ch.HighCaution, ch.HighAlarm};
    DrawBarGauge(bar);

    DrawChannelCaption(80, 113, ch);
}
