// The question before the factory settings are loaded; there is no undo.
#include "graphics/image.h"
#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"

void DefaultSettingsScreen() {
    DrawScreenTitle("MESSAGE", "");
    DrawImage(5, 42, IconQuestion);
    DrawString(110, 35, "LOAD", FontSel9, AlignCentre, ColWhite);
    DrawString(110, 58, "DEFAULT", FontSel9, AlignCentre, ColWhite);
    DrawString(110, 81, "SETTINGS?", FontSel9, AlignCentre, ColWhite);
    DrawNoYesKeys();

    switch (PendingKey) {
        case KeyLeft:
            ScreenHandler = MiscSetupScreen;
            EnterMenuScreen(3);
            break;
        case KeyRight:
            // The DONE message returns to the list with "DEFAULT SETTINGS" selected.
            ScreenHandler = DoneScreen;
            ReturnScreen = MiscSetupScreen;
            EnterMenuScreen(3);
            LoadDefaultSettings();
            break;
        default: break;
    }
    PendingKey = KeyNone;
}
