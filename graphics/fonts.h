// The nine generated bitmap font tables (see tools/fontgen). Layout: bytes 2..3 first
// code, 4..5 last code (little-endian), 7 cell height, then 4-byte glyph entries
// (offset bits 16..23, width, offset bits 0..7, offset bits 8..15), then the bitmaps.
#pragma once
#include <cstdint>

extern const uint8_t Font8[6712];
extern const uint8_t Font9[3527];
extern const uint8_t Font10[10776];
extern const uint8_t Font12[4496];
extern const uint8_t Font16[7817];
extern const uint8_t Font20[2941];
extern const uint8_t Font24[3835];
extern const uint8_t Font30[5816];
extern const uint8_t Font34[7882];
