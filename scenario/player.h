// The stepping of a scenario, shared by every host: the runner drives it as fast as it
// can, the window and the page pace it for a person to watch. The player carries out the
// inputs and checks itself and asks its host for each loop pass and clock event.
#pragma once
#include <cstdint>
#include <string>

#include "scenario/scenario.h"

// What a host does for a player. The window clicks its own controls so that they follow
// the scenario; the runner drives a headless session.
class ScenarioHost {
  public:
    virtual ~ScenarioHost() = default;
    virtual void SwitchOn() = 0;   // "&On"
    virtual void SwitchOff() = 0;  // "&Off"
    virtual void SetSlider(int channel, int32_t value) = 0;
    virtual void SetZavoBox(bool checked) = 0;
    virtual void Click(uint8_t key) = 0;  // a front-panel click, under the one-key rule
    virtual bool Running() const = 0;
    virtual bool LampBright() const = 0;
    // shot, compare, movie, atlas and their ends; false with failure set when the picture
    // step failed or the host has no files. The failure is the message after "FILE:LINE: ".
    virtual bool Picture(const Step& step, std::string& failure) = 0;
    // random SEED PASSES, in hosts that offer it.
    virtual bool Random(const Step& step, std::string& failure) = 0;
    // The moments a movie takes a frame at: after each clock event with its passes
    // (clockEvent) and after the pass of each press. Only hosts that make movies care.
    virtual void FrameDue(bool clockEvent) { (void)clockEvent; }
};

class ScenarioPlayer {
  public:
    enum class Need : uint8_t {
        Pass,      // run one loop pass, then call PassDone
        Clock,     // deliver one clock event, then call ClockDone
        Yield,     // "&On" or "&Off" was asked for: let the host carry it out, then Advance again
        Finished,  // every step done
        Failed,    // Failure() says why
    };

    ScenarioPlayer(const Scenario& scenario, ScenarioHost& host) : scenario_(scenario), host_(host) {}

    // Carries out every step up to the next one that needs a pass or a clock event from the host.
    Need Advance();
    void PassDone();
    void ClockDone();
    // Stops the scenario with this failure at the current step (an invariant the host checks).
    void Fail(const std::string& message);

    // "PATH:LINE: expected ..., found ..." once Advance has returned Failed.
    const std::string& Failure() const { return failure_; }
    // The step under way (or that failed); nullptr before the first and after the last.
    const Step* CurrentStep() const;
    int64_t PassesPerClock() const { return passesPerClock_; }
    // How far the step under way is, for a progress display: clock events done of all for
    // clock, ramp and the time steps (clocks), passes or presses for pass and press; 0 of 0
    // for the others.
    struct Progress {
        int64_t done = 0, total = 0;
        bool clocks = false;
    };
    Progress StepProgress() const;

  private:
    bool Do(const Step& step);  // an instant step; false when it failed
    void ClockEventEnded();     // the clock event under way and its passes are done
    template <typename T>
    bool Expect(bool met, const std::string& what, const T& found);

    const Scenario& scenario_;
    ScenarioHost& host_;
    size_t next_ = 0;              // the next step to start
    const Step* current_ = nullptr;
    int64_t passesLeft_ = 0;       // of the current step, or of the clock event under way
    int64_t clocksLeft_ = 0;       // of the current step
    int64_t pressesLeft_ = 0;      // of press K N, after the one under way
    int64_t passesPerClock_ = 10;
    bool clockPasses_ = false;     // passesLeft_ counts a clock event's passes
    std::string failure_;
};
