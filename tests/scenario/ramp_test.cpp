#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "instrument/state.h"
#include "scenario/player.h"
#include "scenario/session.h"

namespace {

// Plays a scenario on a headless session as the runner does and notes, at every clock
// event, the RPM1 slider it meets and the alarm bits the previous event's passes left.
class RampHost : public ScenarioHost {
  public:
    struct Event {
        int32_t slider;
        uint32_t alarmsBefore;
    };

    std::string Play(const std::string& text) {
        std::vector<std::string> errors;
        const Scenario scenario = ParseScenario("ramp.scn", text, errors);
        if (!errors.empty()) return errors.front();
        ScenarioPlayer player(scenario, *this);
        for (;;) {
            switch (player.Advance()) {
            case ScenarioPlayer::Need::Pass: session_.Pass(); player.PassDone(); break;
            case ScenarioPlayer::Need::Clock:
                events.push_back({session_.Slider(1), AlarmFlags});
                session_.ClockEvent();
                player.ClockDone();
                break;
            case ScenarioPlayer::Need::Yield: break;
            case ScenarioPlayer::Need::Finished: return "";
            case ScenarioPlayer::Need::Failed: return player.Failure();
            }
        }
    }

    void SwitchOn() override { session_.SwitchOn(); }
    void SwitchOff() override { session_.SwitchOff(); }
    void SetSlider(int channel, int32_t value) override { session_.SetSlider(channel, value); }
    void SetZavoBox(bool checked) override { session_.SetZavoBox(checked); }
    void Click(uint8_t key) override { session_.Click(key); }
    bool Running() const override { return session_.Running(); }
    bool LampBright() const override { return session_.LampBright(); }
    bool Picture(const Step&, std::string& failure) override {
        failure = "no pictures here";
        return false;
    }
    bool Random(const Step&, std::string& failure) override {
        failure = "no random sessions here";
        return false;
    }

    std::vector<Event> events;
    InstrumentSession session_;
};

TEST(Ramp, EqualStepsEndExactlyOnToAndTheAlarmComesWithTheFirstValueAboveTheLimit) {
    // 100 pulses a minute per clock event from 33000: 34800 is exactly the 5800 RPM high
    // alarm limit (no alarm), 34900 on the 19th event is above it.
    RampHost host;
    ASSERT_EQ(host.Play("rpm1 20000\non\npass\nramp rpm1 33000 36000 30\nexpect Rpm1Input = 36000\nclock\n"), "");
    ASSERT_EQ(host.events.size(), 31u);
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(host.events[k - 1].slider, 33000 + 100 * k) << k;
    for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(host.events[k].alarmsBefore, k >= 19 ? 1 : 0) << "after clock event " << k;
}

TEST(Ramp, UnevenAndFallingRampsRoundEachStepAndHitTheEnds) {
    struct Case {
        const char* line;
        std::vector<int32_t> sliders;
    } const cases[] = {
        {"ramp rpm1 1000 1010 4", {1003, 1005, 1008, 1010}},  // 2.5 a step: halves away from FROM
        {"ramp rpm1 1010 1000 4", {1007, 1005, 1002, 1000}},
        {"ramp rpm1 7 7 3", {7, 7, 7}},
        {"ramp rpm1 1 100000 1", {100000}},
        {"ramp rpm1 100000 1 3", {66667, 33334, 1}},
    };
    for (const Case& c : cases) {
        RampHost host;
        ASSERT_EQ(host.Play(std::string("passes-per-clock 0\n") + c.line + "\n"), "") << c.line;
        std::vector<int32_t> sliders;
        for (const RampHost::Event& e : host.events) sliders.push_back(e.slider);
        EXPECT_EQ(sliders, c.sliders) << c.line;
        EXPECT_EQ(host.session_.Slider(1), c.sliders.back()) << c.line;
    }
    // The other channel, and one ramp for an hour of clock events still exact at its end.
    RampHost rotor;
    ASSERT_EQ(rotor.Play("passes-per-clock 0\nramp rpm2 2 99999 72000\n"), "");
    EXPECT_EQ(rotor.session_.Slider(2), 99999);
    EXPECT_EQ(rotor.session_.Slider(1), 1);
    EXPECT_EQ(rotor.events.size(), 72000u);
}

}  // namespace
