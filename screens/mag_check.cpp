/*
 * Draws the mag-check pages: a title and, for each shown channel, the current RPM minus the RPM
 * captured when the check began, with the channel caption. The dual page also adds the no-data
 * crosses.
 */
#include <cstdio>

#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "screens/screens.h"

namespace {

// How far the RPM has moved since the check started: negative when it dropped.
void DrawDrop(int32_t rpm, int32_t captured, int16_t y, uint8_t font) {
    char text[12];
    // For example, a captured 2400 and a current 2280 show -120.
    std::snprintf(text, sizeof text, "%ld", long(rpm - captured));
    DrawString(80, y, text, font, AlignCentre, ColWhite);
}

void DrawMagCheckTitle() { DrawString(80, 0, "*** MAG CHECK ***", FontSel9, AlignCentre, ColWhite); }

}  // namespace

void DrawMagCheckSingle() {
    DrawMagCheckTitle();
    DrawDrop(Rpm1, MagCheckRpm1, 30, FontSel34);
    DrawChannelCaption(80, 113, InstrumentSettings.Channel1);
}

void DrawMagCheckDual() {
    DrawMagCheckTitle();
    DrawDrop(Rpm1, MagCheckRpm1, 16, FontSel24);
    DrawChannelCaption(80, 58, InstrumentSettings.Channel1);
    DrawDrop(Rpm2, MagCheckRpm2, 71, FontSel24);
    DrawChannelCaption(80, 113, InstrumentSettings.Channel2);
    DrawDualNoDataCrosses();
}
