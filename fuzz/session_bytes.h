// A session at the window written as bytes, one action a byte, so that the fuzzer's
// inputs and the readable seed corpus share one form:
//
//   o  "&On" (pressed while running, it powers on again)    f  "&Off"
//   L  click on F1   R  click on F2   K  knob push   +  knob "+"   -  knob "-"
//   A<digits>  RPM1 slider to the number   B<digits>  RPM2 slider (the slider's 1..100000)
//   Z  check "ZAVO On/Off"   z  uncheck it
//   t  one event of the 100 ms timer   s  twenty at once (one instrument second)
//   S  one instrument second and a loop pass   .  one loop pass
//   *<digits>  the next action that many times (1..9999)
//   #  a comment to the end of the line; spaces and line ends are skipped
//
// Every other byte is one loop pass, so that any input means something. Clicks, slider
// moves and timer events between two passes are what the window delivers between them.
#pragma once
#include <cstddef>
#include <cstdint>

// Called after every loop pass with the screen that drew it.
using PassObserver = void (*)(void (*drawnScreen)());

struct SessionOutcome {
    const char* brokenInvariant;  // nullptr when all held after every pass
    size_t offset;                // of the action whose pass broke it
};

// Runs the session on a freshly started program and checks the invariants after every
// pass, up to the first broken one. A session stops
// after MaxSessionPasses passes or MaxSessionSteps other actions (each timer event
// counted), so that every input runs in bounded time.
SessionOutcome RunSessionBytes(const uint8_t* data, size_t size, PassObserver observer = nullptr);

constexpr uint32_t MaxSessionPasses = 4000;
constexpr uint32_t MaxSessionSteps = 1000000;
