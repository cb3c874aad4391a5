// Text in the nine bitmap fonts. DrawString leaves the extent of what it drew in
// TextStartX / TextEndX, which screens use to frame highlighted values.
#pragma once
#include <cstdint>

enum : uint8_t { AlignCentre = 0, AlignLeft = 1, AlignRight = 2 };

// Font selectors; any other number selects Font8.
enum : uint8_t {
    FontSel8 = 8,
    FontSel9 = 9,
    FontSel10 = 10,
    FontSel12 = 12,
    FontSel16 = 16,
    FontSel20 = 20,
    FontSel24 = 24,
    FontSel30 = 30,
    FontSel34 = 34,
};

extern int16_t TextStartX;
extern int16_t TextEndX;

// y is the top row of the character cell. Returns the pen x after the text.
int16_t DrawString(int16_t x, int16_t y, const char* text, uint8_t font, uint8_t align, uint8_t colour);

// The font table a selector picks (Font8 for unknown selectors).
const uint8_t* FontForSelector(uint8_t font);
