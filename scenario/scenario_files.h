// Scenario files as the runner finds and reads them on the command line.
#pragma once
#include <string>
#include <vector>

// The whole file; false with reason set ("no such file", "is a directory", "permission
// denied", or the system's own words) when it cannot be read.
bool ReadScenarioFile(const std::string& path, std::string& text, std::string& reason);

// The files the command line names: a file as given, a folder as every *.scn in it (not in
// its sub-folders), sorted by name. A folder without one gives its path with problem set.
struct ScenarioPath {
    std::string path;
    std::string problem;
};
std::vector<ScenarioPath> ScenarioPaths(const std::vector<std::string>& arguments);
