// Renders the nine bitmap fonts from TrueType faces with FreeType and writes each as a
// C++ table: fontgen <folder> writes <folder>/font8.cpp .. font34.cpp.
//
// Every glyph gets exactly the width the font's metrics prescribe; a glyph whose ink
// does not fit its width or its cell is rendered again narrower (or smaller) until it
// does. Ink keeps the face's own side bearings where they fit, centred in the glyph box.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "tools/font_metrics.h"

namespace {

constexpr const char* FontDir = "/usr/share/fonts/truetype/";
// Text in DejaVu Sans, whose proportions match the glyph widths; the digit fonts in the
// bolder, narrower Liberation Sans Bold. Symbols a face lacks come from DejaVu Sans.
constexpr const char* Sans = "dejavu/DejaVuSans.ttf";
constexpr const char* SansBold = "liberation2/LiberationSans-Bold.ttf";
constexpr const char* Fallback = Sans;

// How one font is rendered: monochrome, with FreeType's auto-hinter, which keeps the
// stems of a font equally thick (the faces' own hinting gives uneven stems here).
struct Style {
    const char* face;
    double ppem;   // pixels per em
    int baseline;  // first cell row below the baseline
};

// In the order of FontList.
const Style Styles[] = {
    {Sans, 14.0, 13},  // Font8
    {Sans, 16.5, 15},  // Font9
    {Sans, 18.5, 17},  // Font10
    {Sans, 21.0, 19},  // Font12
    {Sans, 28.0, 27},  // Font16
    {SansBold, 36.0, 33},  // Font20
    {SansBold, 45.0, 41},  // Font24
    {SansBold, 55.0, 50},  // Font30
    {SansBold, 61.0, 56},  // Font34
};

// Pictures of codes 1..31 (the classic PC set) and Windows-1252 codes 128..159. Code 0
// stays blank; the codes Windows-1252 leaves unassigned are empty boxes.
const uint32_t LowSymbols[32] = {
    0,      0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
const uint32_t Windows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

uint32_t Unicode(int code) {
    if (code < 32) return LowSymbols[code];
    if (code >= 128 && code < 160) return Windows1252[code - 128];
    if (code == 160) return ' ';
    return uint32_t(code);
}

// Accented letters take the width of their base letter, so words keep their length.
int BaseLetter(int code) {
    static const char* const Latin1 =  // codes 192..255; '.' has no base letter
        "AAAAAA.CEEEEIIIIDNOOOOO.OUUUUYP.aaaaaa.ceeeeiiiionooooo.ouuuuypy";
    switch (code) {
        case 138: return 'S';
        case 142: return 'Z';
        case 154: return 's';
        case 158: return 'z';
        case 159: return 'Y';
        case 160: return ' ';
        case 173: return '-';
    }
    if (code >= 192 && Latin1[code - 192] != '.') return Latin1[code - 192];
    return 0;
}

bool IsBox(int code) { return code == 127 || (code >= 128 && code < 160 && Unicode(code) == 0); }

struct Ink {
    int w = 0, h = 0;
    int left = 0;  // columns from the pen to the first ink column
    int top = 0;   // rows from the first ink row down to the baseline
    int advance = 0;
    std::vector<uint8_t> px;  // w x h, 1 = ink
    uint8_t at(int x, int y) const { return px[y * w + x]; }
};

FT_Library Library;

FT_Face OpenFace(const char* file) {
    static std::map<std::string, FT_Face> open;
    FT_Face& face = open[file];
    if (face) return face;
    const std::string path = std::string(FontDir) + file;
    if (FT_New_Face(Library, path.c_str(), 0, &face)) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        std::exit(1);
    }
    return face;
}

// Renders one character and trims the bitmap to its ink.
Ink Render(const Style& style, uint32_t cp, double ppemX, double ppemY) {
    FT_Face face = OpenFace(style.face);
    if (!FT_Get_Char_Index(face, cp)) face = OpenFace(Fallback);
    FT_Set_Char_Size(face, FT_F26Dot6(std::lround(ppemX * 64)), FT_F26Dot6(std::lround(ppemY * 64)), 72, 72);
    const FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_FORCE_AUTOHINT;
    if (FT_Load_Char(face, cp, flags)) {
        std::fprintf(stderr, "cannot render U+%04X\n", cp);
        std::exit(1);
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    auto lit = [&](int x, int y) { return (bm.buffer[y * bm.pitch + (x >> 3)] >> (7 - (x & 7))) & 1; };
    int x0 = int(bm.width), x1 = -1, y0 = int(bm.rows), y1 = -1;
    for (int y = 0; y < int(bm.rows); ++y)
        for (int x = 0; x < int(bm.width); ++x)
            if (lit(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    Ink ink;
    ink.advance = int((slot->advance.x + 32) >> 6);
    if (x1 < 0) return ink;
    ink.w = x1 - x0 + 1;
    ink.h = y1 - y0 + 1;
    ink.left = slot->bitmap_left + x0;
    ink.top = slot->bitmap_top - y0;
    ink.px.resize(size_t(ink.w * ink.h));
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x) ink.px[size_t(y * ink.w + x)] = uint8_t(lit(x0 + x, y0 + y));
    return ink;
}

// An accented capital that reaches above the cell keeps its letter at full size; only
// the accent is squeezed into the rows above the letter, one blank row between them.
bool SqueezeAccent(const Style& style, int code, double sx, double sy, Ink& ink) {
    const int base = BaseLetter(code);
    if (base < 'A' || base > 'Z') return false;
    const int capTop = Render(style, uint32_t(base), sx, sy).top;
    const int room = style.baseline - capTop - 1;
    const int above = ink.top - capTop;  // ink rows above the letter
    if (room < 1 || above <= 0 || above >= ink.h) return false;
    std::vector<int> accent;
    for (int r = 0; r < above; ++r)
        for (int c = 0; c < ink.w; ++c)
            if (ink.at(c, r)) {
                accent.push_back(r);
                break;
            }
    const int rows = std::min(int(accent.size()), room);
    Ink out = ink;
    out.h = rows + 1 + ink.h - above;
    out.top = capTop + 1 + rows;
    out.px.assign(size_t(out.w * out.h), 0);
    for (size_t i = 0; i < accent.size(); ++i)
        for (int c = 0; c < ink.w; ++c) out.px[size_t(int(i) * rows / int(accent.size()) * out.w + c)] |= ink.at(c, accent[i]);
    for (int r = above; r < ink.h; ++r)
        for (int c = 0; c < ink.w; ++c) out.px[size_t((r - above + rows + 1) * out.w + c)] = ink.at(c, r);
    ink = out;
    return true;
}

struct Glyph {
    int width = 0;
    std::vector<uint8_t> px;  // width x height, 1 = ink
};

// Renders a character into exactly width columns of the cell, shrinking it until the
// ink fits both the width and the cell.
Glyph Fit(const Style& style, int height, int code, int width) {
    Glyph g;
    g.width = width;
    g.px.assign(size_t(width * height), 0);
    if (IsBox(code)) {  // an empty box from the cap height down to the baseline
        const int top = style.baseline - int(std::lround(style.ppem * 0.716));
        const int x0 = width > 3 ? 1 : 0, x1 = width > 3 ? width - 2 : width - 1;
        for (int y = top; y < style.baseline; ++y)
            for (int x = x0; x <= x1; ++x)
                if (y == top || y == style.baseline - 1 || x == x0 || x == x1) g.px[size_t(y * width + x)] = 1;
        return g;
    }
    const uint32_t cp = Unicode(code);
    if (cp == 0 || cp == ' ') return g;
    double sx = style.ppem, sy = style.ppem;
    Ink ink;
    for (;;) {
        ink = Render(style, cp, sx, sy);
        if (style.baseline - ink.top < 0) SqueezeAccent(style, code, sx, sy, ink);
        const int rowTop = style.baseline - ink.top;
        const bool fitsCell = rowTop >= 0 && rowTop + ink.h <= height;
        if (ink.w <= width && fitsCell) break;
        if (!fitsCell) sy *= 0.97, sx *= 0.97;
        if (ink.w > width) sx *= 0.96;
    }
    // Keep the face's side bearings, with the box centred on the face's advance.
    const int box = code >= '0' && code <= '9' ? width : width + 1;
    int x = ink.left + int(std::floor((box - ink.advance) / 2.0));
    x = std::clamp(x, 0, width - ink.w);
    const int y = style.baseline - ink.top;
    for (int r = 0; r < ink.h; ++r)
        for (int c = 0; c < ink.w; ++c) g.px[size_t((y + r) * width + x + c)] = ink.at(c, r);
    return g;
}

int RowBytes(int width) { return (width + 7) / 8; }

// Widths of the glyphs beyond the listed ones (codes 0..31 and 127..255, or 127 alone),
// chosen so that the table comes out at exactly its size.
std::vector<int> Widths(const FontMetrics& m, const Style& style) {
    const int count = m.last - m.first + 1;
    std::vector<int> widths(size_t(count), -1);
    auto listed = [&](int code) { return code >= 32 && code < 32 + m.widthCount ? m.widths[code - 32] : -1; };
    std::vector<int> free;
    for (int code = m.first; code <= m.last; ++code) {
        int& w = widths[size_t(code - m.first)];
        w = listed(code);
        if (w >= 0) continue;
        if (const int base = BaseLetter(code)) {
            w = listed(base);
        } else if (code == 0) {
            w = listed(' ');
        } else if (code == 127) {  // the empty box starts as wide as a digit
            w = listed('0');
            free.push_back(code);
        } else {
            const Ink ink = Render(style, Unicode(code), style.ppem, style.ppem);
            w = std::max(ink.w, ink.advance - 1);
            free.push_back(code);
        }
    }
    int bytes = 8 + 4 * count;
    for (int w : widths) bytes += m.height * RowBytes(w);
    // Adjust the free glyphs one row byte at a time, always the one nearest to a byte edge.
    while (bytes != int(m.size)) {
        const bool grow = bytes < int(m.size);
        if ((int(m.size) - bytes) % m.height) {
            std::fprintf(stderr, "%s: size cannot be reached\n", m.name);
            std::exit(1);
        }
        int best = -1, bestCost = 1 << 30;
        for (int code : free) {
            const int w = widths[size_t(code - m.first)];
            const int target = grow ? 8 * RowBytes(w) + 1 : 8 * (RowBytes(w) - 1);
            const int cost = std::abs(target - w);
            if (target >= 1 && cost < bestCost) best = code, bestCost = cost;
        }
        if (best < 0) {
            std::fprintf(stderr, "%s: no glyph left to adjust\n", m.name);
            std::exit(1);
        }
        int& w = widths[size_t(best - m.first)];
        w = grow ? 8 * RowBytes(w) + 1 : 8 * (RowBytes(w) - 1);
        bytes += grow ? m.height : -m.height;
    }
    return widths;
}

std::vector<uint8_t> BuildTable(const FontMetrics& m, const Style& style) {
    const int count = m.last - m.first + 1;
    const std::vector<int> widths = Widths(m, style);
    std::vector<uint8_t> table(8 + 4 * size_t(count), 0);
    table[2] = uint8_t(m.first), table[3] = uint8_t(m.first >> 8);
    table[4] = uint8_t(m.last), table[5] = uint8_t(m.last >> 8);
    table[7] = m.height;
    for (int i = 0; i < count; ++i) {
        const Glyph g = Fit(style, m.height, m.first + i, widths[size_t(i)]);
        const size_t offset = table.size();
        uint8_t* entry = &table[8 + 4 * size_t(i)];
        entry[0] = uint8_t(offset >> 16), entry[1] = uint8_t(g.width);
        entry[2] = uint8_t(offset), entry[3] = uint8_t(offset >> 8);
        for (int y = 0; y < m.height; ++y)
            for (int b = 0; b < RowBytes(g.width); ++b) {
                uint8_t byte = 0;
                for (int k = 0; k < 8; ++k) {
                    const int x = 8 * b + k;
                    if (x < g.width && g.px[size_t(y * g.width + x)]) byte |= uint8_t(0x80 >> k);
                }
                table.push_back(byte);
            }
    }
    if (table.size() != m.size) {
        std::fprintf(stderr, "%s: %zu bytes instead of %u\n", m.name, table.size(), m.size);
        std::exit(1);
    }
    return table;
}

void WriteTable(const std::string& folder, const FontMetrics& m, const Style& style,
                const std::vector<uint8_t>& table) {
    const std::string path = folder + "/font" + std::to_string(m.selector) + ".cpp";
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
    const char* face = std::strrchr(style.face, '/') + 1;
    std::fprintf(f, "// Generated by tools/fontgen from %s at %.1f pixels per em; do not edit.\n", face,
                 style.ppem);
    std::fprintf(f, "#include \"graphics/fonts.h\"\n\nconst uint8_t %s[%u] = {\n", m.name, m.size);
    for (size_t i = 0; i < table.size(); i += 16) {
        std::fprintf(f, "   ");
        for (size_t j = i; j < std::min(table.size(), i + 16); ++j) std::fprintf(f, " %u,", table[j]);
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "};\n");
    std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fontgen <output folder>\n");
        return 2;
    }
    if (FT_Init_FreeType(&Library)) return 1;
    for (size_t i = 0; i < std::size(FontList); ++i) {
        const std::vector<uint8_t> table = BuildTable(FontList[i], Styles[i]);
        WriteTable(argv[1], FontList[i], Styles[i], table);
    }
    return 0;
}
