/*
 * Advances the flight timer, the Hobbs meter and the maintenance countdown by one tick, using Rpm1
 * and the thresholds in InstrumentSettings. The flight timer starts and stops itself only in
 * FlightDetect mode. The Hobbs and maintenance counts run only at or above HobbsRpm, and
 * SaveTimers writes them on any tick that changes them.
 */
#include "instrument/timers.h"

#include "instrument/state.h"

void TimerStep() {
    const InstrumentSettingsRecord& s = InstrumentSettings;

    if (Rpm1 >= s.TakeoffRpm) {
        if (FlightTimerRunning == 0 && s.FlightTimerMode == FlightDetect) {
            FlightTimerRunning = 1;
            FlightHours = 0;
            FlightMinutes = 0;
            FlightSeconds = 0;
        }
        // Reloaded on each tick at or above TakeoffRpm, so the timer stops only after 30 ticks in
        // a row below it.
        FlightStopDelay = 30;
    } else if (FlightTimerRunning == 1 && s.FlightTimerMode == FlightDetect && FlightStopDelay > 0) {
        // The tick that runs the delay out stops the timer and is not counted.
        if (--FlightStopDelay == 0) FlightTimerRunning = 0;
    }

    if (FlightTimerRunning == 1) {
        if (++FlightSeconds > 59) {
            FlightSeconds = 0;
            if (++FlightMinutes > 59) {
                FlightMinutes = 0;
                if (++FlightHours > 99) FlightHours = 99;
            }
        }
    }

    if (Rpm1 >= s.HobbsRpm) {
        // Counts 1..36 and resets on the 36th, so a hundredth is added every 36 ticks: 3600 ticks
        // make 1.00 h.
        if (++HobbsTickCount > 35) {
            HobbsTickCount = 0;
            if (++HobbsHundredths > 99) {
                HobbsHundredths = 0;
                if (HobbsHours < 10000) ++HobbsHours;
            }
            TimersChanged = 1;
        }
        // Every 60 ticks one minute comes off; at 0 h 0 min the count stays put.
        if (++MaintTickCount > 59) {
            MaintTickCount = 0;
            if (MaintMinutes > 0) {
                --MaintMinutes;
            } else if (MaintHours > 0) {
                --MaintHours;
                MaintMinutes = 59;
            }
            TimersChanged = 1;
        }
        if (TimersChanged == 1) {
            SaveTimers();
            TimersChanged = 0;
        }
    }
}
