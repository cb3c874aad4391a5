#include "graphics/text.h"

#include <array>
#include <bit>
#include <cstring>

#include "graphics/fonts.h"
#include "graphics/lcd.h"
#include "graphics/lcd_frame.h"

int16_t TextStartX;
int16_t TextEndX;

namespace {

uint16_t ReadU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

struct Glyph {
    const uint8_t* bits;
    uint8_t width;
};

// Codes outside the font are skipped with no advance instead of reading past the table.
bool FindGlyph(const uint8_t* font, uint8_t code, Glyph& glyph) {
    const uint16_t first = ReadU16(font + 2), last = ReadU16(font + 4);
    if (code < first || code > last) return false;
    const uint8_t* entry = font + 8 + 4 * (code - first);
    const uint32_t offset = uint32_t(entry[0]) << 16 | uint32_t(entry[3]) << 8 | entry[2];
    glyph = {font + offset, entry[1]};
    return true;
}

// For each byte of a glyph row, 0xFF in the bytes of the eight pixels whose bits are set
// (the leftmost pixel is the top bit and the lowest address).
constexpr std::array<uint64_t, 256> PixelMasks = [] {
    std::array<uint64_t, 256> masks{};
    for (int bits = 0; bits < 256; ++bits)
        for (int k = 0; k < 8; ++k)
            if (bits & (0x80 >> k))
                masks[bits] |= uint64_t(0xFF) << (std::endian::native == std::endian::little ? 8 * k : 56 - 8 * k);
    return masks;
}();

// Font34's glyphs overlap the next one by a column.
int Advance(const uint8_t* table, const Glyph& glyph) { return glyph.width + (table == Font34 ? -1 : 1); }

// The pen start that aligns text at x; total is the sum of its advances.
int PenStart(int16_t x, const char* text, const uint8_t* table, uint8_t align, int& total) {
    total = 0;
    for (const char* p = text; *p; ++p) {
        Glyph glyph;
        if (FindGlyph(table, uint8_t(*p), glyph)) total += Advance(table, glyph);
    }
    if (align == AlignRight) return x - total;
    if (align != AlignLeft) return x - (uint16_t(total) >> 1);
    return x;
}

void DrawGlyphs(int pen, int16_t y, const char* text, const uint8_t* table, uint8_t colour) {
    const uint8_t height = table[7];
    const bool rowsInside = y >= 0 && y + height <= LcdHeight;
    for (const char* p = text; *p; ++p) {
        Glyph glyph;
        if (!FindGlyph(table, uint8_t(*p), glyph)) continue;
        const int rowBytes = (glyph.width + 7) / 8;
        const uint8_t* bits = glyph.bits;
        if (rowsInside && pen >= 0 && pen + 8 * rowBytes <= LcdWidth) {
            // The whole cell is on the screen: the set bits go straight into the buffer.
            // Eight pixels at a time: the set bits take the colour, the others keep theirs.
            const uint64_t ink = 0x0101010101010101ull * colour;
            uint8_t* row = LcdBuffer + y * LcdWidth + pen;
            for (int j = 0; j < height; ++j, row += LcdWidth) {
                for (int b = 0; b < rowBytes; ++b, ++bits) {
                    if (*bits == 0) continue;
                    const uint64_t mask = PixelMasks[*bits];
                    uint64_t eight;
                    std::memcpy(&eight, row + 8 * b, 8);
                    eight = (eight & ~mask) | (ink & mask);
                    std::memcpy(row + 8 * b, &eight, 8);
                }
            }
        } else {
            for (int j = 0; j < height; ++j) {
                for (int b = 0; b < rowBytes; ++b, ++bits) {
                    for (int k = 0; k < 8; ++k)
                        if (*bits & (0x80 >> k))
                            LcdDraw::Pixel(int16_t(pen + 8 * b + k), int16_t(y + j), colour);
                }
            }
        }
        pen += Advance(table, glyph);
    }
}

}  // namespace

const uint8_t* FontForSelector(uint8_t font) {
    switch (font) {
        case FontSel9: return Font9;
        case FontSel10: return Font10;
        case FontSel12: return Font12;
        case FontSel16: return Font16;
        case FontSel20: return Font20;
        case FontSel24: return Font24;
        case FontSel30: return Font30;
        case FontSel34: return Font34;
        default: return Font8;
    }
}

void LcdDraw::String(int16_t x, int16_t y, const char* text, uint8_t font, uint8_t align, uint8_t colour) {
    const uint8_t* table = FontForSelector(font);
    int total;
    DrawGlyphs(PenStart(x, text, table, align, total), y, text, table, colour);
}

int16_t DrawString(int16_t x, int16_t y, const char* text, uint8_t font, uint8_t align, uint8_t colour) {
    const uint8_t* table = FontForSelector(font);
    int total;
    const int start = PenStart(x, text, table, align, total);
    TextStartX = int16_t(start);
    TextEndX = int16_t(start + total);
    if (!LcdRecorded({.op = LcdOpString, .colour = colour, .font = font, .align = align, .a = x, .b = y}, text))
        DrawGlyphs(start, y, text, table, colour);
    return TextEndX;
}
