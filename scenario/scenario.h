// Scenario files: one step per line, checked whole before anything runs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "scenario/state_names.h"

enum class StepKind : uint8_t {
    On, Off, Rpm1, Rpm2, Zavo, Press, Click, Pass, Clock, PassesPerClock, Seconds, Minutes, Hours,
    ExpectLamp, ExpectScreen, ExpectValue, ExpectPixel, ExpectLcd, Set, Shot, Compare, Random, Ramp, Movie, EndMovie, Atlas, AtlasSection, EndAtlas,
};

struct Step {
    StepKind kind;
    int line;
    int64_t a = 0, b = 0, c = 0, d = 0;    // numbers: count, value, key code, x, y, colour, scale, seed, checksum,
                                           // ramp channel, from, to, clock events
    std::string text;                      // file name, or the text of a text value
    std::string title;                     // a shot's name in an atlas; an atlas's or a section's heading
    void (*screen)() = nullptr;            // expect screen
    const StateValue* value = nullptr;     // expect NAME = VALUE, set NAME = VALUE
};

struct Scenario {
    std::string path;
    std::vector<Step> steps;
};

// Splits text into lines at LF, CRLF or a lone CR; calls line(number, text) for each.
template <typename F>
void ForEachLine(const std::string& text, F line) {
    size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        line(number, text.substr(start, end - start));
        start = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
    }
}

// Parses a whole file's text (a UTF-8 byte-order mark at its start is skipped). Each
// malformed line adds "PATH:LINE: expected ..., found ..." to errors, and so do steps that
// could not act (pass, press or click before "on"; seconds, minutes or hours under
// passes-per-clock 0) and a file without steps; the steps only run when errors stays empty.
Scenario ParseScenario(const std::string& path, const std::string& text, std::vector<std::string>& errors);

// The length of the well-formed UTF-8 sequence starting at text[i], or 0.
size_t Utf8Length(const std::string& text, size_t i);

// A token from a file as messages echo it: in double quotes, cut to about 40 characters
// with "...", control characters and bytes that are not UTF-8 escaped (\x1b, \0).
std::string QuotedToken(const std::string& token);

// The name of a front-panel key code 1..5 in steps: f1, f2, knob, plus, minus.
const char* KeyName(uint8_t key);

// The step language, for --help.
extern const char ScenarioStepsHelp[];
