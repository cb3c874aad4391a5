// The security switch and, while it is on, the entry that changes the code.
#include "graphics/lcd.h"
#include "instrument/state.h"
#include "menus/menus.h"

// Draws the security setup screen on every pass and then handles the key waiting in PendingKey.
// Row 0 shows the security switch, and row 1, "CHANGE CODE", is drawn only while that switch is
// on. A push on row 0 enters or leaves editing, and in editing mode plus or minus toggles the
// switch. A push on row 1 clears the code digits and hands over to CurrentSecurityCodeScreen,
// which is told to come back here.
void SecuritySetupScreen() {
    uint8_t& enabled = InstrumentSettings.SecurityEnabled;
    ScrollMenuToCursor();
    DrawScreenTitle("SECURITY", "SETUP");
    DrawMenuRow(0, "SECURITY: ", OffOnText[enabled == 1 ? 1 : 0]);
    if (enabled == 1) DrawMenuLine(1, "CHANGE CODE", MenuCursor == 1 ? ColRed : ColWhite);
    DrawSoftKeys(SoftKeyBack);

    switch (PendingKey) {
        case KeyLeft:
            ScreenHandler = MiscSetupScreen;
            EnterMenuScreen(1);
            break;
        case KeyPush:
            if (MenuCursor == 0) {
                // A push on the switch row only flips editing mode; the value itself changes with
                // plus or minus.
                MenuEditing = MenuEditing ? 0 : 1;
            } else if (MenuCursor == 1) {
                ClearCodeDigits();
                // The cursor is reset before the code screen takes over, because that screen
                // starts from row 0.
                MenuCursor = 0;
                ScreenHandler = CurrentSecurityCodeScreen;
                ReturnScreen = SecuritySetupScreen;
            }
            break;
        case KeyPlus:
        case KeyMinus:
            if (MenuEditing == 1 && MenuCursor == 0)
                enabled = EditToggle(enabled);
            else if (MenuEditing == 0 && enabled == 1)  // "CHANGE CODE" exists only while security is on
                MenuCursor = EditEnumeration(MenuCursor, PendingKey == KeyPlus, 1);
            break;
        default: break;
    }
    // The key is consumed on every pass, whatever it was, and BrokenInvariant reports any key left
    // pending.
    PendingKey = KeyNone;
}
