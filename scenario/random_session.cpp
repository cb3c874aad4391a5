#include "scenario/random_session.h"

#include <random>

#include "scenario/invariants.h"
#include "scenario/session.h"

namespace {

// Pulse rates around the factory limits (at 6.0 pulses per revolution) reach the
// caution and alarm boxes far more often than uniform values would.
constexpr int32_t NearLimits[] = {1, 5999, 6000, 6001, 2999, 3000, 32999, 33000, 33001,
                                  34799, 34800, 34806, 35400, 36000, 99999, 100000};

}  // namespace

bool RunRandomSession(InstrumentSession& session, uint32_t seed, int64_t passes, std::string& failure,
                      const std::function<bool(int64_t)>& afterPass) {
    // The engine's raw output is the same everywhere; the distributions of <random> are not.
    std::mt19937 random(seed);
    const auto below = [&](uint32_t n) { return random() % n; };
    const uint64_t start = session.PassCount();
    while (int64_t(session.PassCount() - start) < passes) {
        const uint32_t action = below(1000);
        if (action < 600) {
            const uint32_t count = 1 + below(8);
            for (uint32_t i = 0; i < count && int64_t(session.PassCount() - start) < passes; ++i) {
                if (!session.Pass()) break;
                if (const char* broken = BrokenInvariant()) {
                    failure = std::string("invariant \"") + broken + "\" broken at pass " +
                              std::to_string(session.PassCount() - start) + " of random " + std::to_string(seed);
                    return false;
                }
                if (afterPass && !afterPass(int64_t(session.PassCount() - start))) return false;
            }
        } else if (action < 800) {
            const uint32_t clicks = below(4) == 0 ? 2 + below(3) : 1;  // several between two passes
            for (uint32_t i = 0; i < clicks; ++i) session.Click(uint8_t(1 + below(5)));
        } else if (action < 850) {
            const int32_t value = below(2) ? int32_t(1 + below(100000)) : NearLimits[below(std::size(NearLimits))];
            session.SetSlider(1 + int(below(2)), value);
        } else if (action < 860) {
            session.SetZavoBox(!session.ZavoBox());
        } else if (action < 980) {
            const uint32_t events = below(10) == 0 ? 1 + below(400) : 1;
            for (uint32_t i = 0; i < events; ++i) session.ClockEvent();
        } else if (action < 997) {
            // Powering on again while running resets the settings, so it is kept rare
            // enough for the menus to be explored in depth between two.
            if (!session.Running() || below(20) == 0) session.SwitchOn();
        } else {
            session.SwitchOff();
        }
    }
    return true;
}
