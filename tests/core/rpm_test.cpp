/*
 * Tests how a channel's input count becomes its shown values and how alarms are raised and
 * acknowledged. UpdateRpmChannel takes Rpm1Input or Rpm2Input and that channel's settings, then
 * sets the RPM rounded to the display increment, the percent of Rpm100, a maximum that only rises,
 * and the channel's bit in AlarmFlags. AcknowledgeAlarms uses up a PendingKey to acknowledge one
 * alarming channel at a time, and AlarmLampBright reads the flags together with the
 * acknowledgements. Each test starts from PowerOnForTest, so the expected numbers rest on its
 * factory settings.
 */
#include <gtest/gtest.h>

#include "instrument/rpm.h"
#include "instrument/state.h"
#include "test_support.h"

namespace {

class RpmTest : public ::testing::Test {
  protected:
    void SetUp() override { PowerOnForTest(); }

    // One pulse per revolution, so the input is the raw RPM before rounding.
    static void RawRpm1(int32_t raw, uint8_t increment) {
        InstrumentSettings.Channel1.PulsesPerRevX10 = 10;
        InstrumentSettings.Channel1.Increment = increment;
        Rpm1Input = raw;
        UpdateRpmChannel(1);
    }
};

TEST_F(RpmTest, FactorySettingsTurnPulsesIntoRpmPercentMaximumAndAlarm) {
    // With the factory settings, 35400 × 10 / 60 = 5900 RPM and 5900 × 100 / 6000 = 98 percent.
    // 5900 is above the 5800 high alarm, which sets bit 1.
    Rpm1Input = 35400;
    UpdateRpmChannel(1);
    EXPECT_EQ(Rpm1, 5900);
    EXPECT_EQ(Rpm1Percent, 98);
    EXPECT_EQ(MaxRpm1, 5900);
    EXPECT_EQ(AlarmFlags, 1u);

    Rpm1Input = 36000;
    UpdateRpmChannel(1);
    EXPECT_EQ(Rpm1, 6000);
    EXPECT_EQ(Rpm1Percent, 100);

    Rpm1Input = 1;  // 1 x 10 / 60 truncates to 0
    UpdateRpmChannel(1);
    EXPECT_EQ(Rpm1, 0);
    EXPECT_EQ(Rpm1Percent, 0);
    EXPECT_EQ(MaxRpm1, 6000);  // maxima only rise
    EXPECT_EQ(AlarmFlags, 0u);  // the 500 low alarm is off by default
}

TEST_F(RpmTest, ChannelTwoUsesItsOwnInputSettingsAndBit) {
    // 13000 × 10 / 20 = 6500 RPM and 6500 × 100 / 10000 = 65 percent. The alarm goes to bit 2, and
    // channel 1's values stay at zero.
    InstrumentSettings.Channel2.PulsesPerRevX10 = 20;
    InstrumentSettings.Channel2.Rpm100 = 10000;
    Rpm2Input = 13000;
    UpdateRpmChannel(2);
    EXPECT_EQ(Rpm2, 6500);
    EXPECT_EQ(Rpm2Percent, 65);
    EXPECT_EQ(MaxRpm2, 6500);
    EXPECT_EQ(AlarmFlags, 2u);
    EXPECT_EQ(Rpm1, 0);
    EXPECT_EQ(MaxRpm1, 0);
}

TEST_F(RpmTest, RoundsToTheDisplayResolution) {
    struct Case {
        int32_t raw;
        uint8_t increment;
        int32_t shown;
    } cases[] = {
        {1002, 1, 1000},   {1003, 1, 1005},   {1007, 1, 1005},   {1008, 1, 1010},
        {1004, 2, 1000},   {1005, 2, 1010},   {1024, 3, 1000},   {1025, 3, 1050},
        {1049, 4, 1000},   {1050, 4, 1100},   {1049, 0, 1049},   {1049, 9, 1049},  // unknown: step 1
        {150000, 0, 99999}, {150000, 4, 100000}, {100000, 1, 100000},
    };
    // Increment codes 0 to 4 give steps of 1, 5, 10, 50 and 100, rounding half up, so 1025 at step
    // 50 becomes 1050. Any other code acts as step 1. Step 1 tops 150000 out at 99999, while step
    // 100 gives 100000.
    for (const Case& c : cases) {
        RawRpm1(c.raw, c.increment);
        EXPECT_EQ(Rpm1, c.shown) << c.raw << " step " << int(c.increment);
    }
}

TEST_F(RpmTest, MaximumFollowsTheRoundedValue) {
    // 6049 at step 100 rounds to 6000, and the maximum records that 6000, not the raw 6049.
    RawRpm1(6049, 4);
    EXPECT_EQ(MaxRpm1, 6000);
}

TEST_F(RpmTest, PercentIsTruncatedAndHasNoUpperLimit) {
    // 7200 × 100 / 6000 = 120, which goes past 100. 5999 gives 99.98, truncated to 99.
    RawRpm1(7200, 0);
    EXPECT_EQ(Rpm1Percent, 120);
    RawRpm1(5999, 0);
    EXPECT_EQ(Rpm1Percent, 99);
}

TEST_F(RpmTest, AlarmLimitsAreStrictAndNeedTheirSwitchExactlyOn) {
    RpmChannel& ch = InstrumentSettings.Channel1;
    struct Case {
        int32_t raw;
        uint8_t lowOn, highOn;
        bool alarm;
    } cases[] = {
        {5800, 0, 1, false}, {5801, 0, 1, true},  {5801, 0, 0, false}, {5801, 0, 2, false},
        {500, 1, 1, false},  {499, 1, 1, true},   {499, 0, 1, false},  {0, 1, 0, true},
    };
    // The factory limits are 5800 high and 500 low. A reading equal to a limit does not alarm, and
    // a switch value of 2 counts as off.
    for (const Case& c : cases) {
        ch.LowAlarmOn = c.lowOn;
        ch.HighAlarmOn = c.highOn;
        RawRpm1(c.raw, 0);
        EXPECT_EQ(AlarmFlags, c.alarm ? 1u : 0u) << c.raw << " low " << int(c.lowOn) << " high " << int(c.highOn);
    }
}

TEST_F(RpmTest, AcknowledgementTakesOneKeyPerChannelChannelOneFirst) {
    // With both bits set, the first key acknowledges channel 1 (value 1) and the next one channel
    // 2 (value 3). Each acknowledgement clears PendingKey.
    AlarmFlags = 3;
    PendingKey = KeyPlus;
    AcknowledgeAlarms();
    EXPECT_EQ(AlarmAcknowledged, 1u);
    EXPECT_EQ(PendingKey, KeyNone);
    AcknowledgeAlarms();  // no key: nothing
    EXPECT_EQ(AlarmAcknowledged, 1u);
    PendingKey = KeyLeft;
    AcknowledgeAlarms();
    EXPECT_EQ(AlarmAcknowledged, 3u);
    EXPECT_EQ(PendingKey, KeyNone);
    PendingKey = KeyRight;  // nothing left to acknowledge: the key stays for the screen
    AcknowledgeAlarms();
    EXPECT_EQ(PendingKey, KeyRight);
}

TEST_F(RpmTest, LeavingAlarmClearsTheAcknowledgementSoTheNextAlarmNeedsANewOne) {
    Rpm1Input = 36000;
    UpdateRpmChannel(1);
    PendingKey = KeyPush;
    AcknowledgeAlarms();
    EXPECT_EQ(AlarmAcknowledged, 1u);
    EXPECT_FALSE(AlarmLampBright());

    // 30000 × 10 / 60 = 5000 RPM, which is below 5800 and above 500.
    Rpm1Input = 30000;  // 5000 RPM, inside the limits
    UpdateRpmChannel(1);
    EXPECT_EQ(AlarmFlags, 0u);
    EXPECT_EQ(AlarmAcknowledged, 0u);

    Rpm1Input = 36000;
    UpdateRpmChannel(1);
    EXPECT_TRUE(AlarmLampBright());
    PendingKey = KeyPush;
    AcknowledgeAlarms();
    EXPECT_EQ(AlarmAcknowledged, 1u);
}

TEST_F(RpmTest, LampStaysDarkForAnotherChannelsAlarmWhileOneIsAcknowledged) {
    Rpm1Input = 36000;
    UpdateRpmChannel(1);
    PendingKey = KeyLeft;
    AcknowledgeAlarms();
    Rpm2Input = 36000;
    UpdateRpmChannel(2);
    EXPECT_EQ(AlarmFlags, 3u);
    EXPECT_FALSE(AlarmLampBright());

    Rpm1Input = 30000;  // channel 1 leaves its alarm and loses its acknowledgement
    UpdateRpmChannel(1);
    EXPECT_TRUE(AlarmLampBright());
}

TEST_F(RpmTest, SwitchingTheAlarmOffClearsItAndItsAcknowledgement) {
    Rpm1Input = 36000;
    UpdateRpmChannel(1);
    AlarmAcknowledged = 1;
    InstrumentSettings.Channel1.HighAlarmOn = 0;
    UpdateRpmChannel(1);
    EXPECT_EQ(AlarmFlags, 0u);
    EXPECT_EQ(AlarmAcknowledged, 0u);
}

TEST_F(RpmTest, ZeroDivisorsCountAsOneAndNeverFault) {
    // The editors never let them reach 0; a record that has them still gives a value.
    InstrumentSettings.Channel2.PulsesPerRevX10 = 0;
    InstrumentSettings.Channel2.Rpm100 = 0;
    // With both divisors taken as 1, 600 × 10 = 6000 RPM and 6000 × 100 = 600000 percent.
    Rpm2Input = 600;
    UpdateRpmChannel(2);
    EXPECT_EQ(Rpm2, 6000);
    EXPECT_EQ(Rpm2Percent, 600000);
}

}  // namespace
