// Shared helpers for the core tests: a powered-on instrument without a window,
// key presses as the front panel delivers them, and LCD inspection.
#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "graphics/lcd.h"

// Zeroes the whole instrument state as at program start, then runs the power-on
// sequence with no window attached (sliders at 1, ZAVO box unchecked).
void PowerOnForTest();
// Stores a key the way a front-panel click does: only when no key is pending.
void PressKey(uint8_t key);
// Runs n loop passes (no window events).
void RunPasses(int n = 1);
// A key press followed by one pass, which is when the current screen sees it.
void PressAndPass(uint8_t key);

inline uint8_t PixelAt(int x, int y) { return LcdBuffer[y * LcdWidth + x]; }
int CountPixels(uint8_t colour);
int CountPixelsIn(int x0, int y0, int x1, int y1, uint8_t colour);  // inclusive rectangle
int CountLitIn(int x0, int y0, int x1, int y1);                     // non-black pixels
using Points = std::set<std::pair<int, int>>;
Points LitPoints();  // every non-black pixel as (x, y)
// Whether the LCD shows, inside the inclusive rectangle, exactly what the drawing, the
// text or the image alone on a cleared LCD would show there. The LCD is left as it was.
bool RegionShowsDrawing(int x0, int y0, int x1, int y1, const std::function<void()>& draw);
bool RegionShowsText(int x0, int y0, int x1, int y1, int16_t x, int16_t y, const char* text, uint8_t font,
                     uint8_t align, uint8_t colour);
bool ShowsImage(int16_t x, int16_t y, const uint8_t* image);  // the image's own rectangle
// Whether visible list row 0..4 shows exactly the text in the colour, left of the scroll bar.
bool MenuRowShows(int row, const char* text, uint8_t colour);
// First and last row of the menu scroll-bar thumb (column 153 between header and soft keys); -1 when none.
std::pair<int, int> ScrollThumbRows();
// Writes the LCD as a PPM picture, scaled up, for looking at screens by eye.
void WriteLcdPicture(const std::string& path, int scale = 4);

// True when, inside the inclusive rectangle, the pixels of the given colour are exactly
// the ink DrawString would paint for this text: checks what a screen wrote without
// depending on the glyph shapes. The buffer and the text extents are left as they were.
bool TextInkMatches(int x0, int y0, int x1, int y1, int16_t x, int16_t y, const char* text, uint8_t font,
                    uint8_t align, uint8_t colour);
