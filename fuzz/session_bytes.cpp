/*
 * Interprets a byte string as a session at the window and checks the invariants after each loop
 * pass. SessionReader reads the bytes once and turns each into an action on the InstrumentSession
 * it owns; comments, the repeat prefix and the digits after A and B are consumed as they are read.
 * The first broken invariant ends the run, and the passes_ and steps_ counters bound every input.
 */
#include "fuzz/session_bytes.h"

#include "instrument/state.h"
#include "scenario/invariants.h"
#include "scenario/session.h"

namespace {

constexpr int32_t SliderLow = 1, SliderHigh = 100000;
constexpr uint32_t MaxRepeat = 9999;

class SessionReader {
  public:
    SessionReader(const uint8_t* data, size_t size, PassObserver observer)
        : start_(data), at_(data), end_(data + size), observer_(observer) {}

    SessionOutcome Run() {
        while (at_ < end_ && !Exhausted()) {
            const uint8_t action = *at_++;
            if (action == '#') {
                while (at_ < end_ && *at_ != '\n') ++at_;
            } else if (action == '*') {
                // Each repetition rewinds at_ to the repeated byte, and Act may then move it past
                // digits: with "*3A50" the slider is set to 50 three times and reading resumes
                // after "50". A following '*' or '#' is left for the main loop, and Number gives 1
                // for "*0" or a bare "*".
                const uint32_t times = Number(4, 1, MaxRepeat);
                const uint8_t* repeated = at_;
                for (uint32_t i = 0; i < times && !Exhausted(); ++i) {
                    at_ = repeated;
                    if (at_ < end_ && (*at_ == '*' || *at_ == '#')) break;  // no nesting, nothing to repeat
                    if (at_ < end_ && Act(*at_++)) return {broken_, size_t(repeated - start_)};
                }
            } else if (Act(action)) {
                // Only passes can break an invariant, and every action that runs one is a single
                // byte, so at_ - 1 is that byte.
                return {broken_, size_t(at_ - 1 - start_)};
            }
        }
        return {nullptr, 0};
    }

  private:
    bool Exhausted() const { return passes_ >= MaxSessionPasses || steps_ >= MaxSessionSteps; }

    // Up to `digits` decimal digits at the reading position, clamped to low..high; low without any.
    int32_t Number(int digits, int32_t low, int32_t high) {
        int32_t value = 0;
        bool any = false;
        for (int i = 0; i < digits && at_ < end_ && *at_ >= '0' && *at_ <= '9'; ++i, any = true)
            value = value * 10 + (*at_++ - '0');
        // For "A1234567" six digits give 123456, which is clamped to 100000, and the leftover "7"
        // is read next as a loop pass.
        if (!any || value < low) return low;
        return value > high ? high : value;
    }

    void Clock(uint32_t events) {
        for (uint32_t i = 0; i < events; ++i) session_.ClockEvent();
        // Each event counts as a step on top of the one that Act counts, so 's' adds 21.
        steps_ += events;
    }

    // One action; true when an invariant broke.
    bool Act(uint8_t action) {
        ++steps_;
        switch (action) {
            case ' ':
            case '\n':
            case '\r':
            case '\t': return false;
            case 'o': session_.SwitchOn(); return false;
            case 'f': session_.SwitchOff(); return false;
            case 'L': session_.Click(KeyLeft); return false;
            case 'R': session_.Click(KeyRight); return false;
            case 'K': session_.Click(KeyPush); return false;
            case '+': session_.Click(KeyPlus); return false;
            case '-': session_.Click(KeyMinus); return false;
            case 'A': session_.SetSlider(1, Number(6, SliderLow, SliderHigh)); return false;
            case 'B': session_.SetSlider(2, Number(6, SliderLow, SliderHigh)); return false;
            case 'Z': session_.SetZavoBox(true); return false;
            case 'z': session_.SetZavoBox(false); return false;
            case 't': Clock(1); return false;
            case 's': Clock(20); return false;
            case 'S': Clock(20); return Pass();
            default: return Pass();
        }
    }

    bool Pass() {
        // Read before the pass, since the pass may replace ScreenHandler.
        const ScreenRoutine drawn = ScreenHandler;
        // A pass while switched off still counts as a step, but not toward MaxSessionPasses.
        if (!session_.Pass()) return false;  // off: nothing ran
        ++passes_;
        if (observer_) observer_(drawn);
        broken_ = BrokenInvariant();
        return broken_ != nullptr;
    }

    const uint8_t* start_;
    const uint8_t* at_;
    const uint8_t* end_;
    PassObserver observer_;
    InstrumentSession session_;
    uint32_t passes_ = 0;
    uint32_t steps_ = 0;
    const char* broken_ = nullptr;
};

}  // namespace

SessionOutcome RunSessionBytes(const uint8_t* data, size_t size, PassObserver observer) {
    return SessionReader(data, size, observer).Run();
}
