// Mapping RPM onto a gauge's span (degrees of arc or pixels of bar): the caution and
// alarm zones and the needle angle. Shared by the arc, half-arc and bar gauges.
#pragma once
#include <cstdint>

struct RpmChannel;

struct GaugeZone {
    int from, to;  // offsets from the zone origin, 0 .. span
    uint8_t colour;
};
constexpr int GaugeZoneCount = 5;

// Truncates v toward zero after clamping it to lo .. hi, so no conversion can go out of
// range; NaN gives lo.
int ClampedTrunc(long double v, int lo, int hi);

// The five zones in painting order (red, yellow, green, yellow, red) for a scale of
// `scale` RPM per unit of span. An empty scale (an empty display range) has no zones:
// returns false and leaves the zones untouched.
bool GaugeZones(float scale, int32_t min, int span, int32_t lowAlarm, int32_t lowCaution, int32_t highCaution,
                int32_t highAlarm, GaugeZone zones[GaugeZoneCount]);

// The zones of a channel on an arc whose degrees run origin .. origin + span - 1;
// empty and inverted zones are skipped.
void DrawArcZones(const RpmChannel& channel, float scale, int16_t cx, int16_t cy, uint16_t width,
                  uint16_t radius, int origin, int span, bool mirrored);

// origin + span / (max - min) x (value - min) in single precision, held to origin ..
// origin + span and truncated. An empty display range leaves the needle at the origin.
int16_t NeedleAngle(int32_t value, int32_t min, int32_t max, int origin, int span);

// The white needle from radius inner to mid, then a black notch from mid to outer.
void DrawNeedle(int16_t cx, int16_t cy, int16_t angle, int inner, int mid, int outer, bool mirrored);
