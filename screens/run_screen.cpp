/*
 * Is the run-screen routine: each pass acknowledges alarms, draws the page chosen by RunPage (0
 * gauges, 1 timers, 2 or more max values), then acts on any PendingKey and clears it. Keys step
 * RunPage, start or stop the mag check, reset the maxima or open the flight prompt. The knob push
 * enters the menus, going through the security code when it is enabled.
 */
#include "graphics/lcd.h"
#include "instrument/rpm.h"
#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"

namespace {

// Run page 0: the gauges, or the mag check while one runs.
void DrawGaugePage() {
    const InstrumentSettingsRecord& s = InstrumentSettings;
    // A nonzero MagCheckCountdown means a mag check is running, and its page replaces the gauges.
    const bool magCheck = MagCheckCountdown != 0;
    if (s.Mode == ModeDual) {
        if (magCheck) {
            DrawMagCheckDual();
        } else {
            DrawFlightTimeCorner();
            DrawHobbsCorner();
            DrawDualScreen();
        }
        return;
    }
    if (s.Mode == ModeRotor) {
        if (magCheck)
            DrawMagCheckSingle();
        else
            DrawEngineRotorScreen();
        return;
    }
    // SINGLE RPM, and any unknown mode.
    if (magCheck) {
        DrawMagCheckSingle();
    } else {
        DrawFlightTimeCorner();
        DrawHobbsCorner();
        if (s.GaugeStyle == StyleBar)
            DrawBarGaugeScreen();
        else
            DrawArcGaugeScreen(70, 15, 35);
    }
    // Single layouts cross the whole screen for channel 1 alone, and this applies on the mag-check
    // page too.
    if (ChannelDataMissing(s.Channel1)) DrawNoDataCross(0, 0, 159, 127);
}

void EnterMenus() {
    MenuCursor = 0;
    MenuEditing = 0;
    if (InstrumentSettings.SecurityEnabled == 1) {
        ClearCodeDigits();
        ScreenHandler = SecurityCodeScreen;
    } else {
        ScreenHandler = MainMenuScreen;
    }
}

void HandleRunKey(uint8_t key) {
    switch (key) {
        case KeyLeft:
            // On the max values page the left key resets the maxima; on other pages it opens the
            // flight prompt, but only in manual flight-timer mode.
            if (RunPage >= 2)
                ResetMaxValues();
            else if (InstrumentSettings.FlightTimerMode == FlightManual)
                ScreenHandler = FlightPromptScreen;
            break;
        case KeyRight:
            if (MagCheckCountdown == 0) {
                MagCheckRpm1 = Rpm1;
                MagCheckRpm2 = Rpm2;
                // Both RPMs become the reference that the mag-check pages subtract from; a second
                // press ends the check early.
                MagCheckCountdown = 60;
            } else {
                MagCheckCountdown = 0;
            }
            break;
        case KeyPush: EnterMenus(); break;
        case KeyPlus:
            if (RunPage < 2) ++RunPage;
            break;
        case KeyMinus:
            if (RunPage > 0) --RunPage;
            break;
        default: break;
    }
}

}  // namespace

void RunScreen() {
    AcknowledgeAlarms();  // a key that acknowledges an alarm does nothing else

    if (RunPage == 0)
        DrawGaugePage();
    else if (RunPage == 1)
        TimersPage();
    else
        DrawMaxValuesPage();

    if (PendingKey != KeyNone) {
        HandleRunKey(PendingKey);
        PendingKey = KeyNone;
    }
}
