// The DONE message after the factory settings were loaded; any key goes back.
#include "graphics/image.h"
#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"

void DoneScreen() {
    DrawScreenTitle("MESSAGE", "");
    DrawString(110, 55, "DONE", FontSel16, AlignCentre, ColWhite);
    DrawImage(10, 45, IconWarning);

    if (PendingKey == KeyNone) return;
    ScreenHandler = ReturnScreen;
    PendingKey = KeyNone;
}
