// What became of each scenario file in a run, and the run as a JUnit XML report for CI.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ScenarioResult {
    enum Outcome : uint8_t { NotRun, Passed, Failed, Malformed, Stopped } outcome = NotRun;
    std::string path;
    std::string out, err;  // the lines the run printed for it, or the file's errors
    int32_t stoppedLine = 0;
    double seconds = 0;
};

// One testcase a file: failed ones with their FILE:LINE message, malformed ones as errors,
// stopped and unrun ones as skipped. Written to a temporary name and renamed, so a reader
// never sees half a report. False with error set when it cannot be written.
bool WriteJUnit(const std::string& path, const std::vector<ScenarioResult>& results, double seconds,
                std::string& error);
