/*
 * Draws the two-channel screen: channel 1's block at row 16 and channel 2's at row 71, each in RPM
 * or percent with its caption and highlight. A red cross then goes over any channel whose data is
 * missing.
 */
#include <cstdio>

#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "screens/screens.h"

namespace {

// One channel's block: "%" sign, readout at row y with its highlight box, caption.
void DrawDualBlock(const RpmChannel& ch, int32_t rpm, int32_t percent, int16_t y) {
    char text[12];
    if (ch.DisplayUnits == UnitsPercent) DrawString(150, int16_t(y + 8), "%", FontSel16, AlignRight, ColWhite);
    // The highlight below is still tested with rpm, even when percent is shown.
    std::snprintf(text, sizeof text, "%ld", long(ch.DisplayUnits == UnitsPercent ? percent : rpm));
    DrawString(80, y, text, FontSel24, AlignCentre, ColWhite);
    DrawReadoutHighlight(rpm, ch, TextStartX, int16_t(y + 7), int16_t(TextEndX - 1), int16_t(y + 42), 80, y, text,
                         FontSel24, AlignCentre);
    DrawChannelCaption(80, int16_t(y + 42), ch);
}

}  // namespace

void DrawDualScreen() {
    DrawDualBlock(InstrumentSettings.Channel1, Rpm1, Rpm1Percent, 16);
    DrawDualBlock(InstrumentSettings.Channel2, Rpm2, Rpm2Percent, 71);
    DrawDualNoDataCrosses();
}
