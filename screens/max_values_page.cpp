#include <cstdio>

#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "screens/screens.h"

namespace {

// One value line at row y with its highlight, always tested with the maximum in RPM.
void DrawMaxLine(int32_t maximum, const RpmChannel& ch, const char* text, int16_t y) {
    DrawString(85, y, text, FontSel9, AlignLeft, ColWhite);
    DrawReadoutHighlight(maximum, ch, int16_t(TextStartX - 2), int16_t(y + 1), int16_t(TextEndX - 1),
                         int16_t(y + 16), 85, y, text, FontSel9, AlignLeft);
}

// The maximum at row y and, in PERCENT units, the maximum as a percentage at percentY.
void DrawMaxReadout(int32_t maximum, const RpmChannel& ch, int16_t y, int16_t percentY) {
    char text[16];
    std::snprintf(text, sizeof text, "%ld", long(maximum));
    DrawMaxLine(maximum, ch, text, y);
    if (ch.DisplayUnits != UnitsPercent) return;
    std::snprintf(text, sizeof text, "%ld%%", long(maximum * 100 / ch.Rpm100));
    DrawMaxLine(maximum, ch, text, percentY);
}

void DrawChannelHeading(int16_t y, const char* label) {
    char text[12];
    std::snprintf(text, sizeof text, "%.6s:", label);
    DrawString(0, y, text, FontSel9, AlignLeft, ColGrey);
}

}  // namespace

void DrawMaxReadout1() { DrawMaxReadout(MaxRpm1, InstrumentSettings.Channel1, 30, 49); }

void DrawMaxReadout2() { DrawMaxReadout(MaxRpm2, InstrumentSettings.Channel2, 68, 88); }

void DrawMaxValuesPage() {
    DrawString(80, 5, "MAX VALUES", FontSel9, AlignCentre, ColWhite);
    DrawHLine(0, 159, 25, ColWhite);

    const InstrumentSettingsRecord& s = InstrumentSettings;
    if (s.Mode == ModeRotor) {
        DrawString(0, 30, "ENGINE:", FontSel9, AlignLeft, ColGrey);
        DrawMaxReadout1();
        DrawString(0, 68, "ROTOR:", FontSel9, AlignLeft, ColGrey);
        DrawMaxReadout2();
    } else {
        DrawChannelHeading(30, s.Channel1.Label);
        DrawMaxReadout1();
        if (s.Mode == ModeDual) {
            DrawChannelHeading(68, s.Channel2.Label);
            DrawMaxReadout2();
        }
    }

    // The soft-key cells without the knob symbol; only the left key has a meaning here.
    DrawHLine(0, 159, 110, ColWhite);
    DrawVLine(110, 127, 53, ColWhite);
    DrawVLine(110, 127, 106, ColWhite);
    DrawString(26, 112, "RESET", FontSel8, AlignCentre, ColWhite);
}
