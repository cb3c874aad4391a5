/*
 * Implements the shared test helpers: a power-on with no window, key presses and passes through
 * FrontPanelKey and LoopPass, pixel counts on LcdBuffer, and region checks. RegionShowsDrawing,
 * RegionShowsText, MenuRowShows, ShowsImage and TextInkMatches copy the whole LcdBuffer, draw
 * their picture on a cleared LCD, compare, then copy the saved buffer back. So a test can make
 * many checks on one frame. TextInkMatches also puts back TextStartX and TextEndX.
 */
#include "test_support.h"

#include <cstdio>
#include <cstring>

#include "graphics/image.h"
#include "graphics/text.h"
#include "host/simulation.h"
#include "instrument/state.h"

namespace {
// Nothing here sets it true, so the installed hook reports the box unchecked.
bool ZavoBox;
bool ZavoBoxChecked() { return ZavoBox; }
}  // namespace

void PowerOnForTest() {
    std::memset(&InstrumentSettings, 0, sizeof InstrumentSettings);
    Rpm1Input = Rpm2Input = Rpm1 = Rpm2 = Rpm1Percent = Rpm2Percent = 0;
    MaxRpm1 = MaxRpm2 = MagCheckRpm1 = MagCheckRpm2 = 0;
    HobbsHours = MaintHours = 0;
    HobbsHundredths = MaintMinutes = 0;
    SecondTick = BlinkPhase = BlinkDivider = 0;
    TickDivider = 0;
    MenuCursor = MenuTop = MenuEditing = EditCharIndex = 0;
    std::memset(EntryDigits, 0, sizeof EntryDigits);
    PendingCode = 0;
    ReturnScreen = nullptr;
    ZavoBox = false;
    // Emptying the hooks before PowerOnSequence lets it reach only this ZAVO hook.
    SimulationHost = {};
    SimulationHost.ZavoBoxChecked = ZavoBoxChecked;
    PowerOnSequence();
    Rpm1Input = Rpm2Input = 1;  // the sliders stand at 1
    // Whatever the power-on left on the LCD is cleared, so tests start from a blank screen.
    LcdClear();
}

void PressKey(uint8_t key) { FrontPanelKey(key); }

void RunPasses(int n) {
    for (int i = 0; i < n; ++i) LoopPass();
}

void PressAndPass(uint8_t key) {
    PressKey(key);
    LoopPass();
}

int CountPixels(uint8_t colour) { return CountPixelsIn(0, 0, LcdWidth - 1, LcdHeight - 1, colour); }

int CountPixelsIn(int x0, int y0, int x1, int y1, uint8_t colour) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += PixelAt(x, y) == colour;
    return n;
}

int CountLitIn(int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += PixelAt(x, y) != 0;
    return n;
}

// Only pixels inside the rectangle are compared; the drawing may differ from the screen outside
// it. TextStartX and TextEndX keep what the drawing set.
bool RegionShowsDrawing(int x0, int y0, int x1, int y1, const std::function<void()>& draw) {
    uint8_t shown[sizeof LcdBuffer];
    std::memcpy(shown, LcdBuffer, sizeof shown);
    LcdClear();
    draw();
    bool same = true;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) same = same && shown[y * LcdWidth + x] == PixelAt(x, y);
    std::memcpy(LcdBuffer, shown, sizeof shown);
    return same;
}

bool RegionShowsText(int x0, int y0, int x1, int y1, int16_t x, int16_t y, const char* text, uint8_t font,
                     uint8_t align, uint8_t colour) {
    return RegionShowsDrawing(x0, y0, x1, y1, [&] { DrawString(x, y, text, font, align, colour); });
}

bool MenuRowShows(int row, const char* text, uint8_t colour) {
    // Rows are 16 pixels from y 27, so row 2 covers 59..74.
    const int top = 27 + 16 * row;
    return RegionShowsText(0, top, 150, top + 15, 0, int16_t(top), text, FontSel8, AlignLeft, colour);
}

bool ShowsImage(int16_t x, int16_t y, const uint8_t* image) {
    // Width and height are read as 16-bit little-endian values from the image's first four bytes.
    const int width = image[0] | image[1] << 8, height = image[2] | image[3] << 8;
    return RegionShowsDrawing(x, y, x + width - 1, y + height - 1, [&] { DrawImage(x, y, image); });
}

std::pair<int, int> ScrollThumbRows() {
    int first = -1, last = -1;
    // Only column 153 between y 26 and 109 is scanned.
    for (int y = 26; y < 110; ++y)
        if (PixelAt(153, y) == ColWhite) {
            if (first < 0) first = y;
            last = y;
        }
    return {first, last};
}

Points LitPoints() {
    Points points;
    for (int y = 0; y < LcdHeight; ++y)
        for (int x = 0; x < LcdWidth; ++x)
            if (PixelAt(x, y)) points.insert({x, y});
    return points;
}

void WriteLcdPicture(const std::string& path, int scale) {
    FILE* f = std::fopen(path.c_str(), "wb");
    // An unopenable path writes nothing and reports nothing.
    if (!f) return;
    // Binary PPM header followed by three bytes per scaled pixel.
    std::fprintf(f, "P6\n%d %d\n255\n", LcdWidth * scale, LcdHeight * scale);
    for (int y = 0; y < LcdHeight * scale; ++y)
        for (int x = 0; x < LcdWidth * scale; ++x) {
            // Each output pixel maps back to one LCD pixel; the modulo keeps the colour index
            // inside the palette.
            const LcdColour& c = LcdPalette[PixelAt(x / scale, y / scale) % LcdPaletteSize];
            const uint8_t rgb[3] = {c.r, c.g, c.b};
            std::fwrite(rgb, 1, 3, f);
        }
    std::fclose(f);
}

bool TextInkMatches(int x0, int y0, int x1, int y1, int16_t x, int16_t y, const char* text, uint8_t font,
                    uint8_t align, uint8_t colour) {
    uint8_t shown[sizeof LcdBuffer];
    std::memcpy(shown, LcdBuffer, sizeof shown);
    // Saved because the DrawString below moves them.
    const int16_t startX = TextStartX, endX = TextEndX;
    // Reduce the region to "this colour or not", then compare with the text drawn alone.
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) LcdBuffer[py * LcdWidth + px] = PixelAt(px, py) == colour ? 1 : 0;
    // Drawing the text in colour 1 on the cleared LCD makes it comparable with the 1/0 region
    // built above.
    const bool same = RegionShowsText(x0, y0, x1, y1, x, y, text, font, align, 1);
    std::memcpy(LcdBuffer, shown, sizeof shown);
    TextStartX = startX;
    TextEndX = endX;
    return same;
}
