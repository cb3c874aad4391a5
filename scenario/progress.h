// A one-line progress display on stderr for steps that take more than about a second:
// instrument time or passes done of the step's total, and passes a second.
#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// How far one running scenario is. Its run writes it, the display reads it; when files run
// in parallel it lives in memory the worker processes share with the runner.
struct ProgressSlot {
    enum Unit : uint8_t { Passes, Presses, Clocks };
    std::atomic<int32_t> file{-1};  // index of the file in the run's list; -1 while idle
    std::atomic<int32_t> line{0};   // of the step under way
    std::atomic<uint32_t> step{0};  // counts the steps started, so that each is timed afresh
    std::atomic<int64_t> done{0}, total{0};
    std::atomic<uint8_t> unit{Passes};  // what done and total count
    std::atomic<uint64_t> passes{0};  // loop passes run by this slot's scenarios

    void Start(int32_t fileIndex) {
        file.store(fileIndex, std::memory_order_relaxed);
        total.store(0, std::memory_order_relaxed);
    }
    void Show(int32_t stepLine, int64_t stepDone, int64_t stepTotal, Unit stepUnit) {
        if (line.load(std::memory_order_relaxed) != stepLine || total.load(std::memory_order_relaxed) != stepTotal) {
            step.fetch_add(1, std::memory_order_relaxed);
            line.store(stepLine, std::memory_order_relaxed);
            total.store(stepTotal, std::memory_order_relaxed);
            unit.store(stepUnit, std::memory_order_relaxed);
        }
        done.store(stepDone, std::memory_order_relaxed);
    }
    void Stop() {
        file.store(-1, std::memory_order_relaxed);
        line.store(0, std::memory_order_relaxed);
    }
};

class ProgressLine {
  public:
    // enabled false: Update and Erase do nothing. files: the names the slots' indices point at.
    ProgressLine(std::ostream& err, bool enabled, const std::vector<std::string>& files)
        : err_(err), enabled_(enabled), files_(files) {}

    // Redraws, at most ten times a second, the first step in the files' order that will take
    // more than about a second; erases the line once no step does.
    void Update(const ProgressSlot* slots, size_t count);
    // Takes the line away before other output.
    void Erase();

  private:
    using Clock = std::chrono::steady_clock;
    struct Timing {
        int32_t file = -1;
        uint32_t step = 0;
        Clock::time_point start;
        int64_t startDone = 0;
    };
    void Draw(const std::string& text);

    std::ostream& err_;
    bool enabled_;
    const std::vector<std::string>& files_;
    std::vector<Timing> timings_;
    bool shown_ = false;
    Clock::time_point lastDraw_{}, rateSince_{};
    uint64_t passesSince_ = 0;
    double rate_ = 0;
};
