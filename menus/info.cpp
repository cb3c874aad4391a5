// The information page: model, firmware version and the data-bus status.
#include <cstdio>

#include "graphics/lcd.h"
#include "instrument/state.h"
#include "menus/menus.h"

namespace {
constexpr uint16_t FirmwareVersion = 103;  // in hundredths: V1.03
}

void InfoScreen() {
    DrawScreenTitle("INFO", "");
    DrawMenuLine(0, "MODEL: QTR-5", ColWhite);
    char firmware[20];
    // A value of 103 prints as V1.03.
    std::snprintf(firmware, sizeof firmware, "FIRMWARE: V%.2f", FirmwareVersion * 0.01);
    DrawMenuLine(1, firmware, ColWhite);
    // Only ZavoOn equal to 1 counts as OK.
    DrawMenuLine(4, ZavoOn == 1 ? "CAN: OK (R)" : "CAN: ERROR", ColWhite);
    DrawSoftKeys(SoftKeyBack);

    // Only KeyLeft leaves, back to MISC SETUP with INFORMATION (row 2) selected; any other key is
    // dropped.
    if (PendingKey == KeyLeft) {
        ScreenHandler = MiscSetupScreen;
        EnterMenuScreen(2);
    }
    PendingKey = KeyNone;
}
