// Records what a person does at a host (the window or the page) as scenario steps, with the
// loop's exact timing: every pass and every clock event between two inputs is counted, so
// that the runner replays the same passes and clock events in the same order.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// The first header line of a recording: what made it (the program or page and the
// project's version) and when, in UTC.
std::string RecordingMadeBy(const std::string& maker);

class ScenarioRecorder {
  public:
    // write gets whole lines as they happen; a host flushes them at once, so a recording cut
    // short is still a scenario up to its last input.
    explicit ScenarioRecorder(std::function<void(const std::string&)> write) : write_(std::move(write)) {}

    // The file's head: header lines as comments (what made it, when), then the inputs' state.
    // A recording that starts mid-session carries the instrument's whole state with "set"
    // steps, after an "on" when the instrument runs.
    void Begin(const std::string& header, bool running, int32_t slider1, int32_t slider2, bool zavoBox);
    void On();
    void Off();
    void Slider(int channel, int32_t value);
    void Zavo(bool checked);
    void Click(uint8_t key, bool running);
    void Pass();   // one loop pass has run
    void Clock();  // one event of the 100 ms clock
    // The end: the passes since the last input, then checks of how the session ended. Once.
    void End(bool lampBright);
    bool Ended() const { return ended_; }

  private:
    void Flush();  // the passes or clock events counted so far
    void Line(const std::string& line) { write_(line + "\n"); }

    std::function<void(const std::string&)> write_;
    int64_t passes_ = 0, clocks_ = 0;
    bool midSession_ = false;
    bool passSeen_ = false;
    bool ended_ = false;
};
