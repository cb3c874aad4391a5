// The runner's whole program called in the test's own process, as the command line would.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "scenario/runner.h"

inline int RunMain(std::vector<std::string> args, std::string& out, std::string& err) {
    args.insert(args.begin(), "qtr5-scenario");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream outStream, errStream;
    const int status = ScenarioMain(int(argv.size()), argv.data(), outStream, errStream);
    out = outStream.str();
    err = errStream.str();
    return status;
}
