// The START / STOP FLIGHT? question opened by the left key on the run screen.
#include "graphics/image.h"
#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"

void FlightPromptScreen() {
    DrawScreenTitle("MESSAGE", "");
    DrawImage(5, 42, IconQuestion);
    DrawString(110, 45, FlightTimerRunning == 0 ? "START" : "STOP", FontSel10, AlignCentre, ColWhite);
    DrawString(110, 65, "FLIGHT?", FontSel10, AlignCentre, ColWhite);
    DrawNoYesKeys();

    if (PendingKey == KeyNone) return;
    if (PendingKey == KeyRight) {
        if (FlightTimerRunning == 0) {
            // A new flight starts from zero.
            FlightTimerRunning = 1;
            FlightSeconds = 0;
            FlightMinutes = 0;
            FlightHours = 0;
        } else {
            FlightTimerRunning = 0;  // the time reached stays shown
        }
    }
    ScreenHandler = RunScreen;
    PendingKey = KeyNone;
}
