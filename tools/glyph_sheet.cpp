// Draws every glyph of every font and every icon through the instrument's own
// DrawString and DrawImage, and writes them as one PPM picture:
// glyph_sheet <picture.ppm> [scale] [font selector: that font alone, no icons]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/image.h"
#include "graphics/lcd.h"
#include "graphics/text.h"
#include "tools/font_metrics.h"

namespace {

constexpr int CanvasWidth = 900;
constexpr int Gap = 3;

struct Canvas {
    int height = 0;
    std::vector<uint8_t> px;
    void Grow(int rows) {
        height = std::max(height, rows);
        px.resize(size_t(CanvasWidth * height), 0);
    }
    // Copies the LCD rectangle (0, 0) .. (w - 1, h - 1) to (x, y).
    void CopyLcd(int w, int h, int x, int y) {
        Grow(y + h);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w && x + c < CanvasWidth; ++c)
                px[size_t((y + r) * CanvasWidth + x + c)] = LcdBuffer[r * LcdWidth + c];
    }
};

// Draws text on a cleared LCD and copies the strip to the canvas; returns the next row.
int Line(Canvas& canvas, int y, const char* text, uint8_t font, uint8_t height, uint8_t colour) {
    LcdClear();
    DrawString(0, 0, text, font, AlignLeft, colour);
    canvas.CopyLcd(LcdWidth, height, 0, y);
    return y + height + Gap;
}

// All glyphs of a font in rows of 16, each on its box of width x cell height.
int GlyphGrid(Canvas& canvas, int y, const FontMetrics& m) {
    const uint8_t* table = FontForSelector(m.selector);
    int widest = 0;
    for (int code = m.first; code <= m.last; ++code) widest = std::max<int>(widest, table[8 + 4 * (code - m.first) + 1]);
    const int pitch = widest + Gap;
    for (int code = m.first; code <= m.last; ++code) {
        const int i = code - m.first;
        const int width = table[8 + 4 * i + 1];
        const int x = (i % 16) * pitch, row = y + (i / 16) * (m.height + Gap);
        LcdClear();
        if (width > 0) FillRect(0, 0, int16_t(width - 1), int16_t(m.height - 1), ColDarkGrey);
        const char text[2] = {char(code), 0};
        DrawString(0, 0, text, m.selector, AlignLeft, ColWhite);
        canvas.CopyLcd(width, m.height, x, row);
    }
    const int rows = (m.last - m.first + 16) / 16;
    return y + rows * (m.height + Gap);
}

void WritePpm(const Canvas& canvas, const char* path, int scale) {
    FILE* f = std::fopen(path, "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path);
        std::exit(1);
    }
    std::fprintf(f, "P6\n%d %d\n255\n", CanvasWidth * scale, canvas.height * scale);
    for (int y = 0; y < canvas.height * scale; ++y)
        for (int x = 0; x < CanvasWidth * scale; ++x) {
            const LcdColour& c = LcdPalette[canvas.px[size_t(y / scale * CanvasWidth + x / scale)] % LcdPaletteSize];
            const uint8_t rgb[3] = {c.r, c.g, c.b};
            std::fwrite(rgb, 1, 3, f);
        }
    std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: glyph_sheet <picture.ppm> [scale] [font selector]\n");
        return 2;
    }
    const int scale = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const int only = argc > 3 ? std::atoi(argv[3]) : 0;
    Canvas canvas;
    int y = 0;
    for (const FontMetrics& m : FontList) {
        if (only && m.selector != only) continue;
        y = Line(canvas, y, m.name, FontSel8, 16, ColYellow);
        y = GlyphGrid(canvas, y, m);
        if (m.last >= 'z') {
            y = Line(canvas, y, "The quick brown fox jumps over", m.selector, m.height, ColWhite);
            y = Line(canvas, y, "RPM 5900 MAX 98% EXIT", m.selector, m.height, ColGreen);
            if (m.last == 255) y = Line(canvas, y, "\xC0\xC9\xCE\xD5\xDC \xE7\xF1\xDF \x80\xA3\xB0", m.selector, m.height, ColWhite);
        } else {
            y = Line(canvas, y, "5900 -12.5", m.selector, m.height, ColGreen);
        }
        y += Gap;
    }
    const uint8_t* icons[] = {IconWarning, IconQuestion, IconRpmSetup, IconTimersSetup, IconMiscSetup};
    for (size_t i = 0; i < std::size(icons) && !only; ++i) {
        LcdClear();
        DrawImage(0, 0, icons[i]);
        canvas.CopyLcd(50, 50, int(i) * (50 + 4 * Gap), y);
    }
    WritePpm(canvas, argv[1], scale);
    return 0;
}
