// Run-length encoded images: width and height (16-bit little-endian), then packets.
// A control byte n >= 128 is a run of n - 128 pixels of the following value; n <= 127
// is followed by n literal values. Images are opaque: black pixels are painted too.
#pragma once
#include <cstdint>

void DrawImage(int16_t x, int16_t y, const uint8_t* image);

extern const uint8_t IconWarning[];
extern const uint8_t IconQuestion[];
extern const uint8_t IconRpmSetup[];
extern const uint8_t IconTimersSetup[];
extern const uint8_t IconMiscSetup[];
