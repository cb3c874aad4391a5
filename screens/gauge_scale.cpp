/*
 * Maps RPM onto a gauge's span, in degrees of arc or pixels of bar, with scale as RPM per unit of
 * span. GaugeZones turns the four limits into five consecutive zones. DrawArcZones paints those
 * zones as radial bands, NeedleAngle places the needle and DrawNeedle draws it. ClampedTrunc keeps
 * every converted offset inside the span.
 */
#include "screens/gauge_scale.h"

#include <cmath>

#include "graphics/lcd.h"
#include "graphics/trig.h"
#include "instrument/state.h"

int ClampedTrunc(long double v, int lo, int hi) {
    // Written as !(v >= lo) so that NaN also returns lo.
    if (!(v >= lo)) return lo;
    if (v > hi) return hi;
    return int(v);
}

bool GaugeZones(float scale, int32_t min, int span, int32_t lowAlarm, int32_t lowCaution, int32_t highCaution,
                int32_t highAlarm, GaugeZone zones[GaugeZoneCount]) {
    // A zero, infinite or NaN scale yields no usable offsets, so the zones are left untouched.
    if (scale == 0.0f || !std::isfinite(scale)) return false;
    auto offset = [&](int32_t limit) {
        // For example, min 0, scale 20 and a limit of 2500 give offset 125 on a 160 span; limits
        // outside the display range clamp to 0 or span.
        return ClampedTrunc((static_cast<long double>(limit) - min) / scale, 0, span);
    };
    const int oLA = offset(lowAlarm), oLC = offset(lowCaution), oHC = offset(highCaution),
              oHA = offset(highAlarm);
    zones[0] = {0, oLA, ColRed};
    zones[1] = {oLA, oLC, ColYellow};
    zones[2] = {oLC, oHC, ColGreen};
    zones[3] = {oHC, oHA, ColYellow};
    zones[4] = {oHA, span, ColRed};
    return true;
}

void DrawArcZones(const RpmChannel& channel, float scale, int16_t cx, int16_t cy, uint16_t width,
                  uint16_t radius, int origin, int span, bool mirrored) {
    GaugeZone zones[GaugeZoneCount];
    if (!GaugeZones(scale, channel.DisplayMin, span, channel.LowAlarm, channel.LowCaution, channel.HighCaution,
                    channel.HighAlarm, zones))
        return;
    for (const GaugeZone& zone : zones) {
        // Equal limits, or limits out of order, make zones that are empty or inverted, and these
        // are skipped.
        if (zone.from >= zone.to) continue;
        const int16_t from = int16_t(origin + zone.from), to = int16_t(origin + zone.to);
        if (mirrored)
            DrawRadialBandMirrored(cx, cy, width, radius, from, to, zone.colour);
        else
            DrawRadialBand(cx, cy, width, radius, from, to, zone.colour);
    }
}

int16_t NeedleAngle(int32_t value, int32_t min, int32_t max, int origin, int span) {
    // Returning here avoids dividing by a zero-width display range.
    if (max == min) return int16_t(origin);
    const float theta = float(static_cast<long double>(span) / (static_cast<long double>(max) - min) *
                                  (static_cast<long double>(value) - min) +
                              origin);
    return int16_t(ClampedTrunc(theta, origin, origin + span));
}

void DrawNeedle(int16_t cx, int16_t cy, int16_t angle, int inner, int mid, int outer, bool mirrored) {
    const float c = CosDeg(angle), s = SinDeg(angle);
    const int sign = mirrored ? -1 : 1;
    auto x = [&](int r) { return int16_t(cx + sign * RadialOffset(c, r)); };
    auto y = [&](int r) { return int16_t(cy + RadialOffset(s, r)); };
    DrawThickLine(x(inner), y(inner), x(mid), y(mid), ColWhite);
    DrawThickLine(x(mid), y(mid), x(outer), y(outer), ColBlack);
}
