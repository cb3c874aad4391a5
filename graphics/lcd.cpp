/*
 * Holds the LCD buffer and its fixed palette, and draws the elementary shapes into the buffer.
 * Each public routine first offers its call to LcdRecorded as an LcdOp record, and runs the
 * matching LcdDraw primitive only when LcdRecorded returns false. The primitives write LcdBuffer
 * directly and drop whatever falls off the 160 x 128 screen. Both line kinds share one Bresenham
 * walk, and the run primitives clip with unsigned comparisons.
 */
#include "graphics/lcd.h"

#include <cstdlib>
#include <cstring>

#include "graphics/lcd_frame.h"

// One palette index per pixel, row after row: the pixel (x, y) is at y * LcdWidth + x.
uint8_t LcdBuffer[LcdWidth * LcdHeight];

namespace {

// Channel levels of a 14 x 5 x 3 colour cube, whose cells 1..208 fill indices 16..223.
constexpr uint8_t CubeRed[14] = {0x00, 0x14, 0x28, 0x3C, 0x50, 0x64, 0x78,
                                 0x8C, 0xA0, 0xB4, 0xC8, 0xDC, 0xF0, 0xFF};
constexpr uint8_t CubeGreen[5] = {0x00, 0x40, 0x80, 0xC0, 0xFF};
constexpr uint8_t CubeBlue[3] = {0x00, 0x80, 0xFF};

constexpr LcdColour Rgb(uint32_t hex) {
    return {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex)};
}

// Index ranges: 0..15 the basic colours, 16..223 the cube, 224..237 greys, 238..245 the pinks. For
// index 100, n = 85 gives red level 85 / 15 = 5 (0x64), green (85 % 15) / 3 = 3 (0xC0) and blue 85
// % 3 = 1 (0x80).
constexpr LcdColour PaletteEntry(int index) {
    constexpr uint32_t basic[16] = {0x000000, 0xA52A2A, 0x008000, 0x504000, 0x000080, 0x500080,
                                    0x008080, 0x555555, 0xAAAAAA, 0xFF0000, 0x00FF00, 0xFFFF00,
                                    0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    constexpr uint32_t pinks[8] = {0xC89696, 0xD3A5A5, 0xD9B3B3, 0xE5C2C2,
                                   0xEFD5D5, 0xF7E7E7, 0xF5FAFA, 0xFCFDFD};
    if (index < 16) return Rgb(basic[index]);
    if (index <= 223) {
        // The cube starts at n = 1: its first cell (n = 0) would be index 15, which stays white.
        const int n = index - 15;
        return {CubeRed[n / 15], CubeGreen[(n % 15) / 3], CubeBlue[n % 3]};
    }
    if (index <= 237) {
        // Runs from 0x20 at index 224 up to 0xF0 at index 237.
        const uint8_t grey = uint8_t(0x20 + 0x10 * (index - 224));
        return {grey, grey, grey};
    }
    return Rgb(pinks[index - 238]);
}

}  // namespace

// Each entry is computed by PaletteEntry; 24 runs of ten plus six single entries make the 246
// entries of LcdPaletteSize.
const LcdColour LcdPalette[LcdPaletteSize] = {
#define E(i) PaletteEntry(i)
#define E10(i) E(i), E(i + 1), E(i + 2), E(i + 3), E(i + 4), E(i + 5), E(i + 6), E(i + 7), E(i + 8), E(i + 9)
    E10(0),   E10(10),  E10(20),  E10(30),  E10(40),  E10(50),  E10(60),  E10(70),
    E10(80),  E10(90),  E10(100), E10(110), E10(120), E10(130), E10(140), E10(150),
    E10(160), E10(170), E10(180), E10(190), E10(200), E10(210), E10(220), E10(230),
    E(240),   E(241),   E(242),   E(243),   E(244),   E(245),
#undef E10
#undef E
};

namespace {

// Bresenham walk shared by the thin and the thick line. The minor coordinate
// steps only when the error is strictly positive, so the end points are used
// in the order given.
template <typename Paint>
void WalkLine(int x0, int y0, int x1, int y1, Paint paint) {
    // Both end points are painted, dx + 1 or dy + 1 points in all: (0, 0) to (4, 2) paints (0, 0),
    // (1, 0), (2, 1), (3, 1) and (4, 2), while the error alternates between 0 and 4. The walk uses
    // int, so the difference of two extreme 16-bit coordinates still fits.
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x0 <= x1 ? 1 : -1, sy = y0 <= y1 ? 1 : -1;
    int x = x0, y = y0;
    if (dx >= dy) {
        int e = 2 * dy - dx;
        for (int i = 0; i <= dx; ++i) {
            paint(x, y);
            if (e > 0) {
                x += sx;
                y += sy;
                e += 2 * dy - 2 * dx;
            } else {
                x += sx;
                e += 2 * dy;
            }
        }
    } else {
        int e = 2 * dx - dy;
        for (int i = 0; i <= dy; ++i) {
            paint(x, y);
            if (e > 0) {
                x += sx;
                y += sy;
                e += 2 * dx - 2 * dy;
            } else {
                y += sy;
                e += 2 * dx;
            }
        }
    }
}

// Coordinates outside the 16-bit range clip away instead of wrapping back onto the screen.
void PutPixelWide(int x, int y, uint8_t colour) {
    if (x >= 0 && x < LcdWidth && y >= 0 && y < LcdHeight) LcdBuffer[y * LcdWidth + x] = colour;
}

}  // namespace

// Index 0 is black.
void LcdDraw::Clear() { std::memset(LcdBuffer, 0, sizeof LcdBuffer); }

void LcdDraw::Pixel(int16_t x, int16_t y, uint8_t colour) {
    if (x >= 0 && x < LcdWidth && y >= 0 && y < LcdHeight) LcdBuffer[y * LcdWidth + x] = colour;
}

void LcdDraw::Line(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour) {
    WalkLine(x0, y0, x1, y1, [colour](int x, int y) { PutPixelWide(x, y, colour); });
}

void LcdDraw::ThickLine(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour) {
    // With a pixel of margin all round every stamp lands on the screen: no clipping per pixel.
    const bool inside = x0 >= 1 && x1 >= 1 && x0 < LcdWidth - 1 && x1 < LcdWidth - 1 && y0 >= 1 && y1 >= 1 &&
                        y0 < LcdHeight - 1 && y1 < LcdHeight - 1;
    if (inside) {
        WalkLine(x0, y0, x1, y1, [colour](int x, int y) {
            uint8_t* p = LcdBuffer + y * LcdWidth + x;
            p[-LcdWidth] = p[-1] = p[0] = p[1] = p[LcdWidth] = colour;
        });
        return;
    }
    // Near or past an edge, each of the five stamp pixels is clipped on its own, so the on-screen
    // part of the line is still drawn.
    WalkLine(x0, y0, x1, y1, [colour](int x, int y) {
        PutPixelWide(x, y, colour);
        PutPixelWide(x - 1, y, colour);
        PutPixelWide(x + 1, y, colour);
        PutPixelWide(x, y - 1, colour);
        PutPixelWide(x, y + 1, colour);
    });
}

// The run primitives compare their bounds as unsigned 16-bit values: a negative
// first bound counts as a huge value, so the run is empty.
void LcdDraw::HLine(int16_t x0, int16_t x1, int16_t y, uint8_t colour) {
    const uint16_t from = uint16_t(x0), to = uint16_t(x1);
    if (from > to || y < 0 || y >= LcdHeight || from >= LcdWidth) return;
    // The end clips to the last column: HLine(150, 200, y) writes columns 150..159, which is ten
    // bytes.
    const uint32_t end = to < LcdWidth ? to : LcdWidth - 1;
    std::memset(LcdBuffer + y * LcdWidth + from, colour, end - from + 1);
}

void LcdDraw::VLine(int16_t y0, int16_t y1, int16_t x, uint8_t colour) {
    const uint16_t from = uint16_t(y0), to = uint16_t(y1);
    if (from > to || x < 0 || x >= LcdWidth) return;
    // Rows below the screen are cut off one by one, so VLine(120, 300, x) writes rows 120..127.
    for (uint32_t y = from; y <= to && y < uint32_t(LcdHeight); ++y) LcdBuffer[y * LcdWidth + x] = colour;
}

void LcdDraw::Rect(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour) {
    // A rectangle one row high draws nothing, while one a single column wide is drawn; the corners
    // are written twice.
    if (y0 == y1) return;
    VLine(y0, y1, x0, colour);
    HLine(x0, x1, y0, colour);
    VLine(y0, y1, x1, colour);
    HLine(x0, x1, y1, colour);
}

void LcdDraw::FillRect(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour) {
    const uint16_t top = uint16_t(y0), bottom = uint16_t(y1);
    // Rows top..bottom are inclusive, so at least two rows are needed: FillRect(0, 10, 159, 12)
    // fills rows 10, 11 and 12, each through HLine, which clips the columns.
    if (top >= bottom || uint16_t(x0) > uint16_t(x1)) return;
    for (uint32_t y = top; y <= bottom && y < uint32_t(LcdHeight); ++y) HLine(x0, x1, int16_t(y), colour);
}

// Each wrapper packs its arguments into the record in the order they are passed, and draws at once
// only when LcdRecorded returns false.
void LcdClear() {
    if (!LcdRecorded({.op = LcdOpClear})) LcdDraw::Clear();
}

void PutPixel(int16_t x, int16_t y, uint8_t colour) {
    if (!LcdRecorded({.op = LcdOpPixel, .colour = colour, .a = x, .b = y})) LcdDraw::Pixel(x, y, colour);
}

void DrawLine(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour) {
    if (!LcdRecorded({.op = LcdOpLine, .colour = colour, .a = x0, .b = y0, .c = x1, .d = y1}))
        LcdDraw::Line(x0, y0, x1, y1, colour);
}

void DrawThickLine(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour) {
    if (!LcdRecorded({.op = LcdOpThickLine, .colour = colour, .a = x0, .b = y0, .c = x1, .d = y1}))
        LcdDraw::ThickLine(x0, y0, x1, y1, colour);
}

void DrawHLine(int16_t x0, int16_t x1, int16_t y, uint8_t colour) {
    if (!LcdRecorded({.op = LcdOpHLine, .colour = colour, .a = x0, .b = x1, .c = y}))
        LcdDraw::HLine(x0, x1, y, colour);
}

// The record keeps the rows-first order: a and b hold the rows, c the column.
void DrawVLine(int16_t y0, int16_t y1, int16_t x, uint8_t colour) {
    if (!LcdRecorded({.op = LcdOpVLine, .colour = colour, .a = y0, .b = y1, .c = x}))
        LcdDraw::VLine(y0, y1, x, colour);
}

void DrawRect(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour) {
    if (!LcdRecorded({.op = LcdOpRect, .colour = colour, .a = x0, .b = y0, .c = x1, .d = y1}))
        LcdDraw::Rect(x0, y0, x1, y1, colour);
}

void FillRect(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour) {
    if (!LcdRecorded({.op = LcdOpFillRect, .colour = colour, .a = x0, .b = y0, .c = x1, .d = y1}))
        LcdDraw::FillRect(x0, y0, x1, y1, colour);
}
