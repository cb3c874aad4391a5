// Inside the graphics: the record of one drawing call, the recording step every public
// drawing routine takes first, and the routines that really draw, which the frame
// replays when a pass stops repeating the previous one.
#pragma once
#include <cstdint>

enum : uint8_t {
    LcdOpClear,
    LcdOpPixel,
    LcdOpLine,
    LcdOpThickLine,
    LcdOpHLine,
    LcdOpVLine,
    LcdOpRect,
    LcdOpFillRect,
    LcdOpString,
    LcdOpImage,
    LcdOpArc,
    LcdOpBand,
    LcdOpBandMirrored,
};

// A call and all it depends on: equal records draw equal pixels. A string's text lies in
// the frame's text store at `text`, `length` bytes; `a` .. `f` are the arguments in order.
struct LcdCall {
    uint8_t op = 0, colour = 0, font = 0, align = 0;
    int16_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    uint16_t text = 0, length = 0;
    const uint8_t* image = nullptr;
    bool operator==(const LcdCall&) const = default;
};

// Records the call when a frame is open. True when the call must not draw now: the
// buffer already holds the previous frame, which made this same call.
bool LcdRecorded(LcdCall call, const char* text = nullptr);
// The sine tables are about to change: no frame recorded so far can be repeated.
void LcdForgetFrames();

// The drawing itself, with no recording.
namespace LcdDraw {
void Clear();
void Pixel(int16_t x, int16_t y, uint8_t colour);
void Line(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour);
void ThickLine(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour);
void HLine(int16_t x0, int16_t x1, int16_t y, uint8_t colour);
void VLine(int16_t y0, int16_t y1, int16_t x, uint8_t colour);
void Rect(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour);
void FillRect(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour);
void String(int16_t x, int16_t y, const char* text, uint8_t font, uint8_t align, uint8_t colour);
void Image(int16_t x, int16_t y, const uint8_t* image);
void Arc(int16_t cx, int16_t cy, uint16_t r, int16_t aFrom, int16_t aTo, uint8_t colour);
void Band(int16_t cx, int16_t cy, uint16_t length, uint16_t radius, int16_t aFrom, int16_t aTo, uint8_t colour,
          bool mirrored);
}  // namespace LcdDraw
