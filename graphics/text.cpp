#include "graphics/text.h"

#include <bit>

#include "graphics/fonts.h"
#include "graphics/lcd.h"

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

int16_t DrawString(int16_t x, int16_t y, const char* text, uint8_t font, uint8_t align, uint8_t colour) {
    const uint8_t* table = FontForSelector(font);
    const uint8_t height = table[7];
    // Font34's glyphs overlap the next one by a column.
    const int extra = table == Font34 ? -1 : 1;

    int total = 0;
    for (const char* p = text; *p; ++p) {
        Glyph glyph;
        if (FindGlyph(table, uint8_t(*p), glyph)) total += glyph.width + extra;
    }
    int start = x;
    if (align == AlignRight)
        start = x - total;
    else if (align != AlignLeft)
        start = x - (uint16_t(total) >> 1);

    TextStartX = int16_t(start);
    int pen = start;
    const bool rowsInside = y >= 0 && y + height <= LcdHeight;
    for (const char* p = text; *p; ++p) {
        Glyph glyph;
        if (!FindGlyph(table, uint8_t(*p), glyph)) continue;
        const int rowBytes = (glyph.width + 7) / 8;
        const uint8_t* bits = glyph.bits;
        if (rowsInside && pen >= 0 && pen + 8 * rowBytes <= LcdWidth) {
            // The whole cell is on the screen: the set bits go straight into the buffer.
            uint8_t* row = LcdBuffer + y * LcdWidth + pen;
            for (int j = 0; j < height; ++j, row += LcdWidth) {
                for (int b = 0; b < rowBytes; ++b, ++bits) {
                    for (unsigned set = *bits; set != 0; set &= set - 1)
                        row[8 * b + 7 - std::countr_zero(set)] = colour;
                }
            }
            pen += glyph.width + extra;
            continue;
        }
        for (int j = 0; j < height; ++j) {
            for (int b = 0; b < rowBytes; ++b, ++bits) {
                for (int k = 0; k < 8; ++k)
                    if (*bits & (0x80 >> k)) PutPixel(int16_t(pen + 8 * b + k), int16_t(y + j), colour);
            }
        }
        pen += glyph.width + extra;
    }
    TextEndX = int16_t(pen);
    return TextEndX;
}
