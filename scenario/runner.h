// Runs scenario files on the instrument core: the command-line program's whole logic.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "scenario/scenario.h"

struct RunOptions {
    bool update = false;  // write missing or different goldens
    bool check = false;   // invariants after every pass
    std::string outDir;   // shots and diff pictures go here instead of beside the scenario
};

// Reads and parses a scenario file; false with "FILE:LINE: ..." errors added when it cannot run.
bool LoadScenario(const std::string& path, Scenario& scenario, std::vector<std::string>& errors);

// Runs one checked scenario from program start. Failures go to err as FILE:LINE: ...
bool RunScenario(const Scenario& scenario, const RunOptions& options, std::ostream& out, std::ostream& err);

// The program: exit 0 when every scenario passed, 1 when one failed, 2 for a usage
// error or a malformed scenario file (then nothing runs).
int ScenarioMain(int argc, char** argv, std::ostream& out, std::ostream& err);
