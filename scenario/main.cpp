// qtr5-scenario: scripted sessions of the instrument on a simulated clock.
#include <iostream>

#include "scenario/runner.h"

int main(int argc, char** argv) { return ScenarioMain(argc, argv, std::cout, std::cerr); }
