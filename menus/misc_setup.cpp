// The MISC SETUP list: backlight, security, information and the factory reset.
#include "graphics/lcd.h"
#include "instrument/state.h"
#include "menus/menus.h"

namespace {

constexpr uint8_t LastItem = 3;
// Indexed by MenuCursor; entry 3 leads to the factory-reset question.
const char* const Items[LastItem + 1] = {"BACKLIGHT", "SECURITY SETUP", "INFORMATION", "DEFAULT SETTINGS"};

}  // namespace

void MiscSetupScreen() {
    // Runs before drawing; with only four items, MenuTop stays 0.
    ScrollMenuToCursor();
    DrawScreenTitle("MISC SETUP", "");
    DrawScrollBar(MenuCursor, LastItem + 1);
    for (uint8_t item = 0; item <= LastItem; ++item)
        DrawMenuLine(int8_t(item - MenuTop), Items[item], item == MenuCursor ? ColRed : ColWhite);
    DrawSoftKeys(SoftKeyBack);

    switch (PendingKey) {
        case KeyLeft:
            ScreenHandler = MainMenuScreen;
            // Back to the main menu, showing its MISC entry at index 2.
            EnterMenuScreen(2);
            break;
        case KeyPush:
            // A cursor outside 0..3 opens nothing.
            switch (MenuCursor) {
                case 0: ScreenHandler = BacklightScreen; break;  // the menu state carries over
                case 1:
                    ScreenHandler = SecuritySetupScreen;
                    // These screens start with fresh menu state, unlike BACKLIGHT.
                    EnterMenuScreen(0);
                    break;
                case 2:
                    ScreenHandler = InfoScreen;
                    EnterMenuScreen(0);
                    break;
                case 3:
                    ScreenHandler = DefaultSettingsScreen;
                    EnterMenuScreen(0);
                    break;
                default: break;
            }
            break;
        case KeyPlus:
        // The knob moves the cursor over 0..3 and wraps at both ends.
        case KeyMinus: MenuCursor = EditEnumeration(MenuCursor, PendingKey == KeyPlus, LastItem); break;
        default: break;
    }
    PendingKey = KeyNone;
}
