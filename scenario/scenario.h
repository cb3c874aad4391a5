// Scenario files: one step per line, checked whole before anything runs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "scenario/state_names.h"

enum class StepKind : uint8_t {
    On, Off, Rpm1, Rpm2, Zavo, Press, Click, Pass, Clock, PassesPerClock, Seconds, Minutes, Hours,
    ExpectLamp, ExpectScreen, ExpectValue, ExpectPixel, Shot, Compare, Random,
};

struct Step {
    StepKind kind;
    int line;
    int64_t a = 0, b = 0, c = 0;           // numbers: count, value, key code, x, y, colour, scale, seed
    std::string text;                      // file name, or the expected text of a text value
    void (*screen)() = nullptr;            // expect screen
    const StateValue* value = nullptr;     // expect NAME = VALUE
};

struct Scenario {
    std::string path;
    std::vector<Step> steps;
};

// Parses a whole file's text. Each malformed line adds "PATH:LINE: expected ..., found ..."
// to errors; the steps are only meant to run when errors stays empty.
Scenario ParseScenario(const std::string& path, const std::string& text, std::vector<std::string>& errors);

// The step language, for --help.
extern const char ScenarioStepsHelp[];
