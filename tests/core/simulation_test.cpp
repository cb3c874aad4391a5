/*
 * Checks the simulation loop and power switch through host hooks. SetUp installs SimulationHost
 * hooks that append to Trace, so a test can read back the order of lamp, ZAVO, slider, screen,
 * present and event steps. DeliverEvents stops the loop once PassesLeft reaches 0. The Clock and
 * AlarmLamp tests call ClockStep and LoopPass directly to check the blink and second dividers, the
 * mag-check countdown and when the alarm lamp is bright.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/lcd.h"
#include "host/simulation.h"
#include "instrument/state.h"
#include "screens/screens.h"
#include "test_support.h"

namespace {

std::vector<std::string> Trace;
int PassesLeft;
bool LampBright;

// Records the LCD's first pixel and Rpm1 at the moment the screen runs within a pass.
void TraceScreen() {
    Trace.push_back("screen lcd=" + std::to_string(LcdBuffer[0]) + " rpm1=" + std::to_string(Rpm1));
    LcdBuffer[0] = 7;  // the next pass must clear it before the screen runs
}

class SimulationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PowerOnForTest();
        Trace.clear();
        SimulationHost.SetAlarmLamp = [](bool bright) {
            LampBright = bright;
            Trace.push_back(bright ? "lamp bright" : "lamp dark");
        };
        SimulationHost.ZavoBoxChecked = [] {
            Trace.push_back("zavo");
            return true;
        };
        SimulationHost.ApplySliders = [] {
            Trace.push_back("sliders");
            Rpm1Input = 36000;
        };
        SimulationHost.PresentLcd = [] { Trace.push_back("present"); };
        // Each pass ends here; after PassesLeft passes StopRequested ends SwitchOn's loop.
        SimulationHost.DeliverEvents = [] {
            Trace.push_back("events");
            if (--PassesLeft <= 0) StopRequested = 1;
        };
    }
    void TearDown() override { SimulationHost = {}; }
};

// No "sliders" entry appears, so a single LoopPass doesn't apply the sliders; the preset input of
// 36000 already reads 6000 by the time the screen runs.
TEST_F(SimulationTest, APassRunsItsStepsInOrder) {
    ScreenHandler = TraceScreen;
    SecondTick = 1;
    Rpm1Input = 36000;
    AlarmFlags = 1;
    LoopPass();
    EXPECT_EQ(SecondTick, 0);
    // The lamp follows the alarm bits as they stood before this pass processed the inputs.
    EXPECT_EQ(Trace, (std::vector<std::string>{"lamp bright", "zavo", "screen lcd=0 rpm1=6000", "present", "events"}));
    // ZavoOn takes the hook's answer, which is true here.
    EXPECT_EQ(ZavoOn, 1);
    // Each pass adds five entries, so entry 5 is the first of the second pass.
    LoopPass();
    EXPECT_EQ(Trace[5], "lamp bright");  // 6000 RPM is above the 5800 high alarm
    // Acknowledging darkens the lamp from the next pass on, entry 10 being the third pass's first.
    AlarmAcknowledged = 1;
    LoopPass();
    EXPECT_EQ(Trace[10], "lamp dark");
}

TEST_F(SimulationTest, SwitchOnPowersOnThenLoopsUntilStopped) {
    // These values stand in for a run from before the switch-off; power-on must reset all but the
    // totals.
    PendingKey = KeyPush;  // clicked while the instrument was off
    AlarmFlags = 3;
    RunPage = 2;
    FlightHours = 5;
    HobbsHours = 42;
    MaintHours = 7;
    InstrumentSettings.Mode = ModeDual;
    PassesLeft = 3;
    StopRequested = 1;  // "&Off" while stopped only sets the flag
    SwitchOn();
    // PassesLeft 3 gives three passes, so the preset StopRequested didn't stop the loop.
    EXPECT_EQ(std::count(Trace.begin(), Trace.end(), "present"), 3);
    EXPECT_EQ(Trace.front(), "sliders");
    EXPECT_EQ(PendingKey, KeyNone);
    EXPECT_EQ(RunPage, 0);
    EXPECT_EQ(FlightHours, 0);
    EXPECT_EQ(InstrumentSettings.Mode, ModeSingle);
    EXPECT_EQ(HobbsHours, 42);  // the Hobbs and maintenance totals survive
    EXPECT_EQ(MaintHours, 7);
    EXPECT_EQ(ScreenHandler, &RunScreen);
    EXPECT_EQ(EditStep, 1);
    EXPECT_EQ(LoopRunning, 0);
}

TEST_F(SimulationTest, ATickPendingFromBeforeOnIsConsumedByTheFirstPass) {
    SecondTick = 1;
    InstrumentSettings.HobbsRpm = 0;  // let the tick count visibly
    Rpm1 = 2000;
    PassesLeft = 1;
    SwitchOn();
    EXPECT_EQ(SecondTick, 0);
    // Power-on reset the tick count, so the first pass's TimerStep made it 1.
    EXPECT_EQ(MaintTickCount, 1);
}

// Statics because the captureless hook can't capture locals.
TEST_F(SimulationTest, OnWhileRunningRestartsWithoutNesting) {
    int nestedDepth = 0;
    static int* depth;
    depth = &nestedDepth;
    static int presses;
    presses = 0;
    SimulationHost.DeliverEvents = [] {
        if (presses < 5) {
            ++presses;
            RunPage = 1;
            SwitchOn();  // "&On" clicked during event delivery of the running loop
            *depth = std::max(*depth, int(RunPage));  // power-on reset the page
        } else {
            StopRequested = 1;  // one "&Off" stops everything
        }
    };
    PassesLeft = 100;
    SwitchOn();
    // Six passes: five that press "&On" and one that stops. Each inner SwitchOn reset RunPage to 0
    // and ran no loop of its own.
    EXPECT_EQ(presses, 5);
    EXPECT_EQ(nestedDepth, 0);
    EXPECT_EQ(LoopRunning, 0);
    EXPECT_EQ(std::count(Trace.begin(), Trace.end(), "present"), 6);
}

// Over 60 events the blink flips on every 11th event and the second tick comes on every 20th;
// three ticks take the countdown from 60 to 57.
TEST(Clock, BlinksOnEveryEleventhEventAndTicksOnEveryTwentieth) {
    PowerOnForTest();
    MagCheckCountdown = 60;
    std::vector<int> blinkChanges, ticks;
    uint8_t phase = BlinkPhase;
    for (int event = 1; event <= 60; ++event) {
        ClockStep();
        if (BlinkPhase != phase) blinkChanges.push_back(event);
        phase = BlinkPhase;
        if (SecondTick) {
            ticks.push_back(event);
            SecondTick = 0;
        }
    }
    EXPECT_EQ(blinkChanges, (std::vector<int>{11, 22, 33, 44, 55}));
    EXPECT_EQ(ticks, (std::vector<int>{20, 40, 60}));
    EXPECT_EQ(MagCheckCountdown, 57);
}

// 1199 events give 59 ticks (at 20 .. 1180), leaving 1. The 1200th event reaches 0, and the tick
// at 1220 leaves it there.
TEST(Clock, MagCheckCountdownRunsOutAfterSixtyTicksAndStaysAtZero) {
    PowerOnForTest();
    MagCheckCountdown = 60;
    for (int event = 0; event < 20 * 60 - 1; ++event) ClockStep();
    EXPECT_EQ(MagCheckCountdown, 1);
    for (int event = 0; event < 40; ++event) ClockStep();
    EXPECT_EQ(MagCheckCountdown, 0);
}

// Any acknowledged bit darkens the lamp, even one for a channel not in alarm, as the 2/1 case
// shows.
TEST(AlarmLamp, IsBrightOnlyWhileAlarmsStandAndNoneIsAcknowledged) {
    PowerOnForTest();
    struct Case {
        uint32_t flags, acknowledged;
        bool bright;
    } cases[] = {{0, 0, false}, {1, 0, true}, {3, 0, true}, {1, 1, false}, {3, 1, false}, {2, 1, false}};
    for (const Case& c : cases) {
        AlarmFlags = c.flags;
        AlarmAcknowledged = c.acknowledged;
        // Starting from the opposite value proves that the pass called the hook.
        LampBright = !c.bright;
        SimulationHost.SetAlarmLamp = [](bool bright) { LampBright = bright; };
        LoopPass();
        EXPECT_EQ(LampBright, c.bright) << c.flags << "/" << c.acknowledged;
    }
    // A plain TEST has no TearDown, so the hooks are emptied here.
    SimulationHost = {};
}

}  // namespace
