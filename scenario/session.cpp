/*
 * Runs the instrument's global state as the window would, but without one. The constructor resets
 * every global, installs the run screen and points the simulation host's callbacks at the one live
 * session through current_. The destructor clears them again, so no callback reaches a destroyed
 * session. Steps then call SwitchOn, SetSlider, Click, Pass and ClockEvent in scenario order.
 */
#include "scenario/session.h"

#include <cstring>

#include "graphics/lcd.h"
#include "graphics/text.h"
#include "host/simulation.h"
#include "instrument/state.h"
#include "screens/screens.h"

// The session that the capture-free host callbacks read and write; set by the constructor and
// cleared by the destructor.
InstrumentSession* InstrumentSession::current_;

namespace {

// Every global of the instrument back to its value at program start.
void ZeroInstrumentState() {
    std::memset(&InstrumentSettings, 0, sizeof InstrumentSettings);
    Rpm1Input = Rpm2Input = Rpm1 = Rpm2 = Rpm1Percent = Rpm2Percent = 0;
    MaxRpm1 = MaxRpm2 = MagCheckRpm1 = MagCheckRpm2 = 0;
    AlarmFlags = AlarmAcknowledged = 0;
    FlightTimerRunning = FlightStopDelay = FlightSeconds = FlightMinutes = FlightHours = 0;
    HobbsTickCount = HobbsHundredths = MaintTickCount = MaintMinutes = TimersChanged = 0;
    HobbsHours = MaintHours = 0;
    ScreenHandler = ReturnScreen = nullptr;
    PendingKey = RunPage = MagCheckCountdown = ZavoOn = StopRequested = SecondTick = BlinkPhase = 0;
    BlinkDivider = 0;
    TickDivider = 0;
    MenuCursor = MenuTop = MenuEditing = EditCharIndex = 0;
    EditStep = 0;
    std::memset(EntryDigits, 0, sizeof EntryDigits);
    PendingCode = 0;
    LcdClear();
    TextStartX = TextEndX = 0;
    LoopRunning = 0;
}

}  // namespace

InstrumentSession::InstrumentSession() {
    current_ = this;
    ZeroInstrumentState();
    // Set after the reset, because the reset nulls ScreenHandler.
    ScreenHandler = RunScreen;  // installed when the window is created
    SimulationHost = {};
    SimulationHost.SetAlarmLamp = [](bool bright) { current_->lampBright_ = bright; };
    SimulationHost.ZavoBoxChecked = [] { return current_->zavoBox_; };
    SimulationHost.ApplySliders = [] {
        Rpm1Input = current_->slider1_;
        Rpm2Input = current_->slider2_;
    };
}

InstrumentSession::~InstrumentSession() {
    SimulationHost = {};
    current_ = nullptr;
}

void InstrumentSession::SwitchOn() {
    PowerOnSequence();
    running_ = true;
}

void InstrumentSession::SwitchOff() {
    StopRequested = 1;
    running_ = false;
}

// Any channel other than 1 is channel 2. The input global is written along with the slider, so it
// changes at once, as ApplySliders would copy it.
void InstrumentSession::SetSlider(int channel, int32_t value) {
    (channel == 1 ? slider1_ : slider2_) = value;
    (channel == 1 ? Rpm1Input : Rpm2Input) = value;
}

void InstrumentSession::Click(uint8_t key) { FrontPanelKey(key); }

bool InstrumentSession::Pass() {
    // Only passes that ran are counted, so PassCount stays unchanged while the instrument is off.
    if (!running_) return false;
    LoopPass();
    ++passes_;
    return true;
}

void InstrumentSession::ClockEvent() { ClockStep(); }
