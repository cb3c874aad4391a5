/*
 * Builds whole-degree sine and cosine tables and draws arcs and radial bands from them, one table
 * lookup per degree. InitTrigTables must run first, because until then the zero-initialised tables
 * make every offset 0. Each public Draw function records its call through LcdRecorded and draws
 * through LcdDraw only when that returns false. The frame code replays those records through the
 * same LcdDraw routines.
 */
#include "graphics/trig.h"

#include <cmath>

#include "graphics/lcd.h"
#include "graphics/lcd_frame.h"

namespace {

// Indexed by the angle's magnitude: the Positive tables hold 0..360 and the Negative ones 0..-360,
// so both hold angle 0.
float SinPositive[361], SinNegative[361], CosPositive[361], CosNegative[361];

constexpr double DegreesToRadians = 0.017453292519943295;

// Callers must give aFrom < aTo inside -360..361; anything else draws nothing rather
// than running for tens of thousands of steps outside the tables.
bool ValidRange(int16_t aFrom, int16_t aTo) { return aFrom >= -360 && aFrom < aTo && aTo <= 361; }

}  // namespace

// The product is formed in double so single-precision values that are exact stay exact
// (sin 30 degrees x 20 is 10, not 9).
int RadialOffset(float tableValue, int radius) { return int(std::trunc(double(tableValue) * radius)); }

void InitTrigTables() {
    LcdForgetFrames();  // before the tables change: recorded arcs are drawn with the old ones
    for (int i = 0; i <= 360; ++i) {
        SinPositive[i] = float(std::sin(i * DegreesToRadians));
        CosPositive[i] = float(std::cos(i * DegreesToRadians));
    }
    for (int n = 0; n >= -360; --n) {
        SinNegative[-n] = float(std::sin(n * DegreesToRadians));
        CosNegative[-n] = float(std::cos(n * DegreesToRadians));
    }
}

// Angles outside -360..360 are clamped to the table's ends.
float SinDeg(int16_t a) {
    // Example: a = -400 reads index 360, the sine of -360 degrees; a = 361 reads SinPositive[360].
    if (a < 0) return SinNegative[a < -360 ? 360 : -a];
    return SinPositive[a > 360 ? 360 : a];
}

float CosDeg(int16_t a) {
    if (a < 0) return CosNegative[a < -360 ? 360 : -a];
    return CosPositive[a > 360 ? 360 : a];
}

void LcdDraw::Arc(int16_t cx, int16_t cy, uint16_t r, int16_t aFrom, int16_t aTo, uint8_t colour) {
    if (!ValidRange(aFrom, aTo)) return;
    // One pixel per whole degree, aTo excluded. With r = 20, a = 0 lands on (cx + 20, cy) and a =
    // 90 lands on (cx, cy + 20), below the centre.
    for (int a = aFrom; a < aTo; ++a)
        Pixel(int16_t(cx + RadialOffset(CosDeg(int16_t(a)), r)), int16_t(cy + RadialOffset(SinDeg(int16_t(a)), r)), colour);
}

void LcdDraw::Band(int16_t cx, int16_t cy, uint16_t length, uint16_t radius, int16_t aFrom, int16_t aTo,
                   uint8_t colour, bool mirrored) {
    if (!ValidRange(aFrom, aTo)) return;
    // The band runs inward from the radius by length: radius 50 and length 10 give, at each
    // degree, a line from 50 to 40 pixels out.
    const int inner = int(radius) - int(length);
    const int sign = mirrored ? -1 : 1;
    for (int a = aFrom; a < aTo; ++a) {
        const float c = CosDeg(int16_t(a)), s = SinDeg(int16_t(a));
        const int ox = cx + sign * RadialOffset(c, radius), oy = cy + RadialOffset(s, radius);
        const int ix = cx + sign * RadialOffset(c, inner), iy = cy + RadialOffset(s, inner);
        ThickLine(int16_t(ox), int16_t(oy), int16_t(ix), int16_t(iy), colour);
        Pixel(int16_t(ox), int16_t(oy), colour);
    }
}

void DrawArc(int16_t cx, int16_t cy, uint16_t r, int16_t aFrom, int16_t aTo, uint8_t colour) {
    // r travels in the int16_t field c and the frame's replay casts it back to uint16_t, so every
    // radius comes back unchanged.
    if (!LcdRecorded({.op = LcdOpArc, .colour = colour, .a = cx, .b = cy, .c = int16_t(r), .d = aFrom, .e = aTo}))
        LcdDraw::Arc(cx, cy, r, aFrom, aTo, colour);
}

void DrawRadialBand(int16_t cx, int16_t cy, uint16_t length, uint16_t radius, int16_t aFrom, int16_t aTo,
                    uint8_t colour) {
    if (!LcdRecorded({.op = LcdOpBand, .colour = colour, .a = cx, .b = cy, .c = int16_t(length),
                      .d = int16_t(radius), .e = aFrom, .f = aTo}))
        LcdDraw::Band(cx, cy, length, radius, aFrom, aTo, colour, false);
}

void DrawRadialBandMirrored(int16_t cx, int16_t cy, uint16_t length, uint16_t radius, int16_t aFrom,
                            int16_t aTo, uint8_t colour) {
    // A separate op keeps a mirrored band from comparing equal to a plain one with the same
    // arguments.
    if (!LcdRecorded({.op = LcdOpBandMirrored, .colour = colour, .a = cx, .b = cy, .c = int16_t(length),
                      .d = int16_t(radius), .e = aFrom, .f = aTo}))
        LcdDraw::Band(cx, cy, length, radius, aFrom, aTo, colour, true);
}
