/*
 * Holds the shared readout helpers: the caution and alarm box drawn over a readout, the red
 * crosses for channels whose data is missing, and the grey channel caption. Screens draw their
 * readout first and then call DrawReadoutHighlight, which paints the box and redraws the text on
 * top of it.
 */
#include <cstdio>

#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "screens/screens.h"

void DrawReadoutHighlight(int32_t value, const RpmChannel& channel, int16_t boxLeft, int16_t boxTop,
                          int16_t boxRight, int16_t boxBottom, int16_t x, int16_t y, const char* text,
                          uint8_t font, uint8_t align) {
    // A box whose left edge is off the screen is not drawn; redrawing the digits black
    // on the black background would then wipe the readout out.
    if (boxLeft < 0) return;
    // The alarm limits are tested before the caution limits, so a value beyond both gets the red
    // box. While BlinkPhase is not 1, nothing is added and the plain readout stays.
    if (value < channel.LowAlarm || value > channel.HighAlarm) {
        if (BlinkPhase != 1) return;
        FillRect(boxLeft, boxTop, boxRight, boxBottom, ColRed);
        DrawString(x, y, text, font, align, ColWhite);
    } else if (value < channel.LowCaution || value > channel.HighCaution) {
        FillRect(boxLeft, boxTop, boxRight, boxBottom, ColYellow);
        DrawString(x, y, text, font, align, ColBlack);
    }
}

bool ChannelDataMissing(const RpmChannel& channel) { return channel.DataSource == SourceZavo && ZavoOn == 0; }

void DrawNoDataCross(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    DrawThickLine(x0, y0, x1, y1, ColRed);
    DrawThickLine(x0, y1, x1, y0, ColRed);
}

void DrawChannelNoDataCrosses(CrossArea first, CrossArea second) {
    const bool firstMissing = ChannelDataMissing(InstrumentSettings.Channel1);
    const bool secondMissing = ChannelDataMissing(InstrumentSettings.Channel2);
    // When both channels are missing, one cross covers the whole screen instead of the two areas.
    if (firstMissing && secondMissing) {
        DrawNoDataCross(0, 0, 159, 127);
        return;
    }
    if (firstMissing) DrawNoDataCross(first.x0, first.y0, first.x1, first.y1);
    if (secondMissing) DrawNoDataCross(second.x0, second.y0, second.x1, second.y1);
}

void DrawDualNoDataCrosses() { DrawChannelNoDataCrosses({0, 23, 159, 70}, {0, 78, 159, 127}); }

void DrawChannelCaption(int16_t x, int16_t y, const RpmChannel& channel) {
    char caption[12];
    // %.6s prints at most six characters of Label, so with " RPM" and the terminator the caption
    // fits the 12-byte buffer.
    std::snprintf(caption, sizeof caption, "%.6s RPM", channel.Label);
    DrawString(x, y, caption, FontSel8, AlignCentre, ColGrey);
}
