// Whole-degree sine and cosine tables (-360..360) and the circular shapes drawn from them.
// 0 degrees points right and angles grow clockwise on the screen (y grows downward).
#pragma once
#include <cstdint>

void InitTrigTables();
float SinDeg(int16_t a);
float CosDeg(int16_t a);
// A table value times a radius, truncated toward zero: the offset of a point from its centre.
int RadialOffset(float tableValue, int radius);
void DrawArc(int16_t cx, int16_t cy, uint16_t r, int16_t aFrom, int16_t aTo, uint8_t colour);
void DrawRadialBand(int16_t cx, int16_t cy, uint16_t length, uint16_t radius, int16_t aFrom, int16_t aTo,
                    uint8_t colour);
// Mirrored about the column cx: 0 degrees points left, angles grow anticlockwise.
void DrawRadialBandMirrored(int16_t cx, int16_t cy, uint16_t length, uint16_t radius, int16_t aFrom,
                            int16_t aTo, uint8_t colour);
