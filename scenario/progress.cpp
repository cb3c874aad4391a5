/*
 * Draws the one-line progress display on stderr. Update sums the slots' pass counts into a
 * passes-a-second rate, times each slot's step from the first update that sees it, and among the
 * steps judged long picks the one in the earliest file for Draw to write over the previous line.
 * The Timings persist between calls, indexed like the slots, and restart whenever a slot's file or
 * step counter changes, so a step's pace is measured only from its own start. Erase writes only
 * when Draw left a line, so callers can erase before any output at no cost.
 */
#include "scenario/progress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>

namespace {

// Turns a clock step's done and total into whole instrument seconds; e.g. 1250 clock events are 62
// s, shown as 0:01:02.
constexpr int64_t ClocksPerSecond = 20;  // clock events of 100 ms; 20 make an instrument second

// Hours are not wrapped, so 90000 s gives 25:00:00; the 32-byte buffer holds any int64 hour count
// plus the minutes and seconds.
std::string Duration(int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// A line longer than the terminal would wrap and no longer be erased; elsewhere it stays whole.
size_t LineRoom() {
    winsize size{};
    // The width is that of stderr's terminal, less one column, e.g. 80 columns give room for 79
    // characters; with no terminal, or one of 10 columns or fewer, npos makes substr keep the
    // whole text.
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 10) return size.ws_col - 1u;
    return std::string::npos;
}

}  // namespace

void ProgressLine::Update(const ProgressSlot* slots, size_t count) {
    if (!enabled_) return;
    const Clock::time_point now = Clock::now();
    // At most one redraw per 100 ms; calls in between return before touching even the rate.
    if (now - lastDraw_ < std::chrono::milliseconds(100)) return;
    lastDraw_ = now;

    uint64_t passes = 0;
    for (size_t i = 0; i < count; ++i) passes += slots[i].passes.load(std::memory_order_relaxed);
    const double window = std::chrono::duration<double>(now - rateSince_).count();
    // Over about a second, the first figure sooner.
    if (rateSince_ == Clock::time_point{} || window >= (rate_ > 0 ? 1.0 : 0.3)) {
        // The first call only sets the baseline. Later the rate is the passes since the baseline
        // over the seconds since it, e.g. 50000 passes in 1.25 s give 40000 passes/s; until a rate
        // above zero exists, 0.3 s is enough to measure again.
        if (rateSince_ != Clock::time_point{}) rate_ = double(passes - passesSince_) / window;
        rateSince_ = now;
        passesSince_ = passes;
    }

    // One Timing per slot, matched by index; resizing keeps the earlier ones.
    timings_.resize(count);
    const ProgressSlot* longest = nullptr;
    int others = 0;
    for (size_t i = 0; i < count; ++i) {
        const ProgressSlot& slot = slots[i];
        const int32_t file = slot.file.load(std::memory_order_relaxed);
        const uint32_t step = slot.step.load(std::memory_order_relaxed);
        const int64_t done = slot.done.load(std::memory_order_relaxed);
        const int64_t total = slot.total.load(std::memory_order_relaxed);
        Timing& timing = timings_[i];
        // A changed file or step counter means a new step, so its start time and starting done are
        // taken here, on the first update that sees it.
        if (timing.file != file || timing.step != step) timing = {file, step, now, done};
        // Idle slots and steps with nothing to count are not shown, but their timing is still kept
        // up to date.
        if (file < 0 || total <= 0) continue;
        // Long: running a second already, or a quarter of a second at a pace that needs more.
        const double elapsed = std::chrono::duration<double>(now - timing.start).count();
        const int64_t progressed = done - timing.startDone;
        // The estimate scales the time so far by the remaining count over the progressed count:
        // 0.3 s for 100 of 1000 clock events from a start at 0 projects 3 s, so the step is long.
        // A step that has not moved is long only after a full second.
        const bool isLong = elapsed >= 1.0 || (elapsed >= 0.25 && progressed > 0 &&
                                               elapsed * double(total - timing.startDone) / double(progressed) > 1.0);
        if (!isLong) continue;
        // The long step of the lowest file index wins; each other long step counts toward "(+N
        // more)".
        if (!longest || file < longest->file.load(std::memory_order_relaxed)) {
            if (longest) ++others;
            longest = &slot;
        } else {
            ++others;
        }
    }
    // With no long step left, the line goes away.
    if (!longest) {
        Erase();
        return;
    }
    const int32_t file = longest->file.load(std::memory_order_relaxed);
    const int64_t done = longest->done.load(std::memory_order_relaxed);
    const int64_t total = longest->total.load(std::memory_order_relaxed);
    // A file index beyond the list of names prints "?".
    std::string text = (file < int32_t(files_.size()) ? files_[size_t(file)] : "?") + ":" +
                       std::to_string(longest->line.load(std::memory_order_relaxed)) + "  ";
    const uint8_t unit = longest->unit.load(std::memory_order_relaxed);
    if (unit == ProgressSlot::Clocks)
        text += Duration(done / ClocksPerSecond) + " of " + Duration(total / ClocksPerSecond) + " instrument time";
    else
        text += std::to_string(done) + " of " + std::to_string(total) + (unit == ProgressSlot::Presses ? " presses" : " passes");
    // The rate covers all slots' passes together, truncated to whole passes.
    if (rate_ > 0) text += "  " + std::to_string(int64_t(rate_)) + " passes/s";
    if (others) text += "  (+" + std::to_string(others) + " more)";
    Draw(text);
}

void ProgressLine::Draw(const std::string& text) {
    // The carriage return goes back to the start of the line, the text is cut to the room, and the
    // trailing escape clears whatever a longer earlier line left behind.
    err_ << '\r' << text.substr(0, LineRoom()) << "\x1b[K" << std::flush;
    shown_ = true;
}

void ProgressLine::Erase() {
    if (!shown_) return;
    err_ << "\r\x1b[K" << std::flush;
    shown_ = false;
}
