/*
 * Holds the loop flag and the steps shared by every host. RunLoop repeats LoopPass until
 * StopRequested is set, and ClockStep derives the blink phase and the tick that the next pass
 * consumes. Each hook may be null, and its step is then skipped.
 */
#include "host/simulation.h"

#include "graphics/lcd.h"
#include "graphics/trig.h"
#include "instrument/rpm.h"
#include "instrument/state.h"
#include "instrument/timers.h"
#include "screens/screens.h"

SimulationHostHooks SimulationHost;
uint8_t LoopRunning;

void PowerOnSequence() {
    // Cleared first so that RunLoop, started right after this sequence, does not end at once from
    // an earlier stop request.
    StopRequested = 0;
    LoadDefaultSettings();
    ScreenHandler = RunScreen;
    InitTrigTables();
    EditStep = 1;
    AlarmFlags = 0;
    AlarmAcknowledged = 0;
    PendingKey = KeyNone;  // a key clicked while the instrument was off is discarded
    MagCheckCountdown = 0;
    FlightTimerRunning = 0;
    FlightStopDelay = 0;
    FlightHours = 0;
    FlightMinutes = 0;
    FlightSeconds = 0;
    MaintTickCount = 0;
    HobbsTickCount = 0;
    TimersChanged = 0;
    RunPage = 0;
    if (SimulationHost.ApplySliders) SimulationHost.ApplySliders();
}

void LoopPass() {
    // ClockStep sets the flag and this pass consumes it. Ticks raised between two passes therefore
    // reach TimerStep only once.
    if (SecondTick == 1) {
        SecondTick = 0;
        TimerStep();
    }
    if (SimulationHost.SetAlarmLamp) SimulationHost.SetAlarmLamp(AlarmLampBright());
    ZavoOn = SimulationHost.ZavoBoxChecked && SimulationHost.ZavoBoxChecked() ? 1 : 0;
    UpdateRpmChannel(1);
    UpdateRpmChannel(2);
    // A pass that draws what the last one drew leaves the picture as it is.
    LcdBeginFrame();
    LcdClear();
    if (ScreenHandler) ScreenHandler();
    LcdEndFrame();
    if (SimulationHost.PresentLcd) SimulationHost.PresentLcd();
    if (SimulationHost.DeliverEvents) SimulationHost.DeliverEvents();
}

void RunLoop() {
    LoopRunning = 1;
    while (StopRequested == 0) LoopPass();
    LoopRunning = 0;
}

void SwitchOn() {
    PowerOnSequence();
    if (LoopRunning) return;  // the running loop carries on from the fresh state
    RunLoop();
}

void ClockStep() {
    // BlinkDivider counts 0..10, so the phase flips on every 11th call. TickDivider counts 0..19,
    // so SecondTick is raised on every 20th call.
    if (BlinkDivider > 9) {
        BlinkDivider = 0;
        BlinkPhase = BlinkPhase ? 0 : 1;
    } else {
        ++BlinkDivider;
    }
    if (TickDivider < 19) {
        ++TickDivider;
        return;
    }
    TickDivider = 0;
    SecondTick = 1;
    if (MagCheckCountdown > 0) --MagCheckCountdown;
}

void FrontPanelKey(uint8_t key) {
    if (PendingKey == KeyNone) PendingKey = key;
}
