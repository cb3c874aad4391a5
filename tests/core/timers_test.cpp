/*
 * Checks TimerStep, which advances the timers by one tick per call, with Rpm1 set before each run
 * of ticks. In FlightDetect mode the flight timer starts and stops on engine speed. The Hobbs
 * meter adds hundredths of an hour and the maintenance counter counts down, each with its own tick
 * counter and limit.
 */
#include <gtest/gtest.h>

#include "instrument/state.h"
#include "instrument/timers.h"
#include "test_support.h"

namespace {

class TimersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PowerOnForTest();
        InstrumentSettings.FlightTimerMode = FlightDetect;  // take-off and Hobbs thresholds stay 1000
    }
    // Rpm1 is set once, so every tick in the run sees the same speed.
    static void Ticks(int n, int32_t rpm) {
        Rpm1 = rpm;
        for (int i = 0; i < n; ++i) TimerStep();
    }
    // Folds hours, minutes and seconds into one count, so each counted tick shows as +1.
    static int FlightTotalSeconds() { return (FlightHours * 60 + FlightMinutes) * 60 + FlightSeconds; }
};

TEST_F(TimersTest, DetectStartsFromZeroCountsTwentyNineTicksDownAndStopsOnTheThirtieth) {
    FlightHours = 3;  // left from an earlier flight
    // 900 is below the 1000 take-off threshold; the following 1200 starts the timer and discards
    // the 3 hours left from before.
    Ticks(1, 900);
    EXPECT_EQ(FlightTimerRunning, 0);
    Ticks(1, 1200);
    EXPECT_EQ(FlightTimerRunning, 1);
    EXPECT_EQ(FlightTotalSeconds(), 1);  // restarted from zero, the starting tick counted
    Ticks(99, 1200);
    EXPECT_EQ(FlightTotalSeconds(), 100);

    // The 29 low ticks keep the timer running and are counted; the 30th stops it without adding,
    // so 100 + 29 = 129.
    Ticks(29, 900);
    EXPECT_EQ(FlightTimerRunning, 1);
    EXPECT_EQ(FlightTotalSeconds(), 129);
    Ticks(1, 900);
    EXPECT_EQ(FlightTimerRunning, 0);
    EXPECT_EQ(FlightTotalSeconds(), 129);  // the stopping tick is not counted
    Ticks(50, 900);
    EXPECT_EQ(FlightTotalSeconds(), 129);

    Ticks(1, 1000);  // a new take-off, exactly at the threshold
    EXPECT_EQ(FlightTotalSeconds(), 1);
}

TEST_F(TimersTest, ShortDipDoesNotStopOrResetTheFlight) {
    Ticks(10, 1200);
    Ticks(29, 900);
    // Climbing back before the 30th low tick resets the stop delay to 30, and all 10 + 29 + 5 = 44
    // ticks count.
    Ticks(5, 1200);
    EXPECT_EQ(FlightTimerRunning, 1);
    EXPECT_EQ(FlightTotalSeconds(), 44);
    EXPECT_EQ(FlightStopDelay, 30);
}

TEST_F(TimersTest, ManualModeIgnoresTheEngine) {
    InstrumentSettings.FlightTimerMode = FlightManual;
    Ticks(5, 1200);
    EXPECT_EQ(FlightTimerRunning, 0);
    FlightTimerRunning = 1;
    Ticks(100, 0);
    EXPECT_EQ(FlightTimerRunning, 1);
    EXPECT_EQ(FlightTotalSeconds(), 100);
}

TEST_F(TimersTest, FlightHoursStopAtNinetyNineWhileMinutesCycle) {
    InstrumentSettings.FlightTimerMode = FlightManual;
    FlightTimerRunning = 1;
    FlightHours = 99;
    FlightMinutes = 59;
    FlightSeconds = 59;
    // 99:59:59 plus one tick gives 99:00:00: minutes and seconds roll over, but the hours stay at
    // 99.
    Ticks(1, 0);
    EXPECT_EQ(FlightHours, 99);
    EXPECT_EQ(FlightMinutes, 0);
    EXPECT_EQ(FlightSeconds, 0);
    Ticks(61, 0);
    EXPECT_EQ(FlightMinutes, 1);
    EXPECT_EQ(FlightSeconds, 1);
}

TEST_F(TimersTest, HobbsAddsAHundredthPerThirtySixTicksAtOrAboveHobbsRpm) {
    HobbsHours = 12;
    // 36 ticks make 0.01 hour, so the first hundredth appears on the 36th tick.
    Ticks(35, 1000);
    EXPECT_EQ(HobbsHundredths, 0);
    Ticks(1, 1000);
    EXPECT_EQ(HobbsHundredths, 1);
    EXPECT_EQ(TimersChanged, 0);  // saved and cleared in the same tick
    Ticks(100, 999);  // below the threshold nothing moves, the partial count stays
    EXPECT_EQ(HobbsHundredths, 1);
    EXPECT_EQ(HobbsTickCount, 0);
    // The 3564 ticks add 99 hundredths to the 1 already counted; the resulting 100 carries into
    // hour 13.
    Ticks(3600 - 36, 5000);
    EXPECT_EQ(HobbsHours, 13);
    EXPECT_EQ(HobbsHundredths, 0);
}

TEST_F(TimersTest, HobbsHoursStopAtTenThousand) {
    HobbsHours = 10000;
    HobbsHundredths = 99;
    // At the 10000-hour limit the hundredths still roll over to 0, but no hour is added.
    Ticks(36, 1000);
    EXPECT_EQ(HobbsHours, 10000);
    EXPECT_EQ(HobbsHundredths, 0);
}

TEST_F(TimersTest, MaintenanceCountsDownAMinutePerSixtyTicksAndStopsAtZero) {
    MaintHours = 2;
    MaintMinutes = 0;
    Ticks(59, 1000);
    EXPECT_EQ(MaintHours, 2);
    // 60 ticks take one minute off 2:00, giving 1:59; 119 more minutes reach 0:00, where the
    // counter then stays.
    Ticks(1, 1000);
    EXPECT_EQ(MaintHours, 1);
    EXPECT_EQ(MaintMinutes, 59);
    Ticks(60 * 119, 1000);
    EXPECT_EQ(MaintHours, 0);
    EXPECT_EQ(MaintMinutes, 0);
    Ticks(600, 1000);
    EXPECT_EQ(MaintHours, 0);
    EXPECT_EQ(MaintMinutes, 0);
    Ticks(600, 0);
    EXPECT_EQ(MaintTickCount, 0);
}

}  // namespace
