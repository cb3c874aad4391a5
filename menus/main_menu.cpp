// The door into the setup screens: one entry at a time as a large icon with a caption.
#include "graphics/image.h"
#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "menus/menus.h"

namespace {

constexpr uint8_t LastEntry = 2;

struct MainMenuEntry {
    const char* caption;
    const uint8_t* icon;
    ScreenRoutine screen;
};

const MainMenuEntry Entries[LastEntry + 1] = {
    {"RPM", IconRpmSetup, RpmSetupScreen},
    {"TIMERS", IconTimersSetup, TimersSetupScreen},
    {"MISC", IconMiscSetup, MiscSetupScreen},
};

// A cursor beyond the last entry shows and opens the first one.
const MainMenuEntry& SelectedEntry() { return Entries[MenuCursor <= LastEntry ? MenuCursor : 0]; }

}  // namespace

void MainMenuScreen() {
    DrawScreenTitle("MAIN MENU", "");
    DrawScrollBar(MenuCursor, LastEntry + 1);
    const MainMenuEntry& entry = SelectedEntry();
    DrawString(108, 50, entry.caption, FontSel10, AlignCentre, ColWhite);
    DrawString(108, 68, "SETUP", FontSel10, AlignCentre, ColWhite);
    DrawImage(10, 45, entry.icon);
    DrawSoftKeys(SoftKeyExit);

    switch (PendingKey) {
        case KeyLeft: ReturnToRunScreen(); break;
        case KeyPush:
            // Each setup screen starts on its first row; a pending code is left alone.
            ScreenHandler = entry.screen;
            EditStep = 1;
            MenuCursor = 0;
            MenuTop = 0;
            MenuEditing = 0;
            break;
        case KeyPlus:
        case KeyMinus: MenuCursor = EditEnumeration(MenuCursor, PendingKey == KeyPlus, LastEntry); break;
        default: break;
    }
    PendingKey = KeyNone;
}
