// The backlight level, 10..100 % in steps of 10, turned with the knob.
#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "menus/menus.h"

void BacklightScreen() {
    // Kept within 10..100 even from a level off the steps of 10.
    uint8_t& level = InstrumentSettings.Backlight;
    DrawScreenTitle("BACKLIGHT", "");
    DrawString(80, 30, "USE THE ROTARY", FontSel8, AlignCentre, ColWhite);
    DrawString(80, 45, "CONTROL TO ADJUST", FontSel8, AlignCentre, ColWhite);
    DrawString(80, 60, "THE BACKLIGHT", FontSel8, AlignCentre, ColWhite);
    FillRect(10, 83, int16_t(10 + 14 * level / 10), 95, ColRed);
    DrawRect(10, 83, 150, 95, ColWhite);
    DrawSoftKeys(SoftKeyBack);

    switch (PendingKey) {
        case KeyLeft:
        case KeyPush:
            ScreenHandler = MiscSetupScreen;
            EnterMenuScreen(0);
            break;
        case KeyPlus: level = level < 90 ? uint8_t(level + 10) : 100; break;
        case KeyMinus: level = level > 20 ? uint8_t(level - 10) : 10; break;
        default: break;
    }
    PendingKey = KeyNone;
}
