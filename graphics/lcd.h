// The simulated 160 x 128 colour LCD: a buffer of palette indices and the
// elementary drawing operations. Everything else that draws ends in PutPixel.
#pragma once
#include <cstdint>

constexpr int LcdWidth = 160;
constexpr int LcdHeight = 128;

extern uint8_t LcdBuffer[LcdWidth * LcdHeight];

struct LcdColour {
    uint8_t r, g, b;
};
constexpr int LcdPaletteSize = 246;
extern const LcdColour LcdPalette[LcdPaletteSize];

enum : uint8_t {
    ColBlack = 0,
    ColDarkGrey = 7,
    ColLightGrey = 8,
    ColRed = 9,
    ColGreen = 10,
    ColYellow = 11,
    ColWhite = 15,
    ColGrey = 229,
};

void LcdClear();
void PutPixel(int16_t x, int16_t y, uint8_t colour);
void DrawLine(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour);
void DrawThickLine(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour);
void DrawHLine(int16_t x0, int16_t x1, int16_t y, uint8_t colour);
// Rows first, then the column.
void DrawVLine(int16_t y0, int16_t y1, int16_t x, uint8_t colour);
void DrawRect(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour);
void FillRect(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour);

// The picture of one loop pass as a frame. Between LcdBeginFrame and LcdEndFrame the
// drawing routines are recorded; a frame that repeats the previous frame call for call
// leaves the buffer as it is, and one that departs from it redraws only from where the
// two part. After LcdEndFrame, LcdBuffer holds exactly what drawing every call would
// have left. Within a frame the buffer is written only through these routines and is
// not read; outside a frame every routine draws at once.
void LcdBeginFrame();
void LcdEndFrame();
// 1: repeated frames are kept (the default); 0: every frame is drawn in full.
extern uint8_t LcdFrameReuse;
