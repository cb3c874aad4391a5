// A fixed-seed random session: what a user could do at the window, in any order.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class InstrumentSession;

// Runs until `passes` loop passes have run, checking the invariants after each. On a
// broken invariant returns false with failure naming it, the seed and the pass. After each
// pass, afterPass(passes done) may stop the session early by returning false (then failure
// stays empty).
bool RunRandomSession(InstrumentSession& session, uint32_t seed, int64_t passes, std::string& failure,
                      const std::function<bool(int64_t)>& afterPass = {});
