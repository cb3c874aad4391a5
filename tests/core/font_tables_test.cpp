// Holds every committed font table to its fixed metrics, so that a regenerated table
// cannot drift: layout, character range, cell height, glyph widths and total size.
#include <gtest/gtest.h>

#include "graphics/fonts.h"
#include "graphics/text.h"
#include "tools/font_metrics.h"

namespace {

// Pairs each table with its sizeof. The order must match FontList, which the first test checks
// through FontForSelector.
struct TableRef {
    const uint8_t* table;
    size_t size;
};

const TableRef Tables[] = {{Font8, sizeof Font8},   {Font9, sizeof Font9},   {Font10, sizeof Font10},
                           {Font12, sizeof Font12}, {Font16, sizeof Font16}, {Font20, sizeof Font20},
                           {Font24, sizeof Font24}, {Font30, sizeof Font30}, {Font34, sizeof Font34}};

// Little-endian: bytes 0x20, 0x00 read as 32.
int ReadU16(const uint8_t* p) { return p[0] | p[1] << 8; }

struct GlyphView {
    uint32_t offset;
    int width;
};

// Each four-byte entry after the eight-byte header packs a 24-bit bitmap offset and, in e[1], the
// glyph width. The offset takes e[0] as its high byte, e[3] as the middle and e[2] as the low, so
// {0x00, 9, 0x34, 0x12} gives offset 0x1234 and width 9.
GlyphView Entry(const uint8_t* table, int index) {
    const uint8_t* e = table + 8 + 4 * index;
    return {uint32_t(e[0]) << 16 | uint32_t(e[3]) << 8 | e[2], e[1]};
}

// Rows are padded to whole bytes, with the leftmost pixel in the top bit. For width 9, rowBytes is
// 2, and x = 8 is the 0x80 bit of the second byte.
bool Ink(const uint8_t* table, int code, int x, int y) {
    const GlyphView g = Entry(table, code - ReadU16(table + 2));
    const int rowBytes = (g.width + 7) / 8;
    return table[g.offset + y * rowBytes + x / 8] & (0x80 >> (x % 8));
}

// Scans from the bottom row upward, since header byte 7 is the cell height, so a larger result is
// lower on screen. A blank glyph gives -1.
int LowestInkRow(const uint8_t* table, int code) {
    const GlyphView g = Entry(table, code - ReadU16(table + 2));
    for (int y = table[7] - 1; y >= 0; --y)
        for (int x = 0; x < g.width; ++x)
            if (Ink(table, code, x, y)) return y;
    return -1;
}

TEST(FontTables, MatchTheirMetricsAndLayout) {
    ASSERT_EQ(std::size(FontList), std::size(Tables));
    for (size_t f = 0; f < std::size(FontList); ++f) {
        const FontMetrics& m = FontList[f];
        const uint8_t* table = Tables[f].table;
        SCOPED_TRACE(m.name);
        EXPECT_EQ(FontForSelector(m.selector), table);
        EXPECT_EQ(Tables[f].size, m.size);
        EXPECT_EQ(ReadU16(table + 2), m.first);
        EXPECT_EQ(ReadU16(table + 4), m.last);
        EXPECT_EQ(table[7], m.height);

        const int count = m.last - m.first + 1;
        // Each offset must equal the running total of earlier bitmaps, so glyphs lie back to back
        // in code order. The final total must equal the table size.
        uint32_t next = 8 + 4 * uint32_t(count);  // bitmaps follow the entries, contiguous
        for (int i = 0; i < count; ++i) {
            const int code = m.first + i;
            const GlyphView g = Entry(table, i);
            SCOPED_TRACE(code);
            if (code >= 32 && code < 32 + m.widthCount) {
                EXPECT_EQ(g.width, m.widths[code - 32]);
            }
            ASSERT_EQ(g.offset, next);
            const int rowBytes = (g.width + 7) / 8;
            next += uint32_t(m.height * rowBytes);
            // Stops before reading past the table when sizes have drifted.
            ASSERT_LE(next, m.size);
            // For width 5 the mask is 0x07, so the three padding bits of each row's last byte must
            // be clear.
            const uint8_t spare = g.width % 8 ? uint8_t(0xFF >> (g.width % 8)) : 0;  // bits beyond the width
            for (int y = 0; y < m.height; ++y) EXPECT_EQ(table[g.offset + y * rowBytes + rowBytes - 1] & spare, 0);
            bool inked = false;
            for (int y = 0; y < m.height; ++y)
                for (int x = 0; x < g.width; ++x) inked |= Ink(table, code, x, y);
            if (code > 32 && code <= 127) {  // 127 is an empty box
                EXPECT_TRUE(inked) << "printable glyph without ink";
            } else if (code == 32) {
                EXPECT_FALSE(inked);
            }
        }
        EXPECT_EQ(next, m.size);
    }
}

TEST(FontTables, DigitsShareOneWidthAndOneBaseline) {
    for (size_t f = 0; f < std::size(FontList); ++f) {
        const FontMetrics& m = FontList[f];
        const uint8_t* table = Tables[f].table;
        SCOPED_TRACE(m.name);
        const int width = Entry(table, '0' - m.first).width;
        const int base = LowestInkRow(table, '1');  // flat foot on the baseline
        for (int code = '0'; code <= '9'; ++code) {
            // In the FontSel8 table the digit one is one column narrower than the other digits.
            const int expected = m.selector == FontSel8 && code == '1' ? width - 1 : width;
            EXPECT_EQ(Entry(table, code - m.first).width, expected) << char(code);
            // Round feet may overshoot the baseline by one row.
            EXPECT_GE(LowestInkRow(table, code), base) << char(code);
            EXPECT_LE(LowestInkRow(table, code), base + 1) << char(code);
        }
        // Only fonts reaching 'z' are checked for letters sitting on the baseline and descenders
        // below it.
        if (m.last >= 'z') {
            for (const char c : {'A', 'H', 'x', 'm'}) EXPECT_EQ(LowestInkRow(table, c), base) << c;
            EXPECT_GT(LowestInkRow(table, 'g'), base) << "room for descenders";
            EXPECT_GT(LowestInkRow(table, 'p'), base);
        }
    }
}

}  // namespace
