// The scenario runner's speed: passes per second on the arc run screen with and
// without the invariant checks, and the wall time of one simulated hour: switched on
// and left alone, and in flight.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "scenario/runner.h"

namespace {

Scenario Parse(const std::string& text) {
    std::vector<std::string> errors;
    Scenario scenario = ParseScenario("bench.scn", text, errors);
    if (!errors.empty()) std::abort();
    return scenario;
}

void Run(benchmark::State& state, const Scenario& scenario, bool check) {
    RunOptions options;
    options.check = check;
    std::ostringstream out, err;
    if (!RunScenario(scenario, options, out, err)) state.SkipWithError(err.str().c_str());
}

// Channel 1 in alarm, so the blinking readout box is drawn too.
constexpr int PassesPerRun = 10000;
const Scenario ArcScreen = Parse("rpm1 35400\non\npass " + std::to_string(PassesPerRun) + "\n");

void CountPasses(benchmark::State& state, int64_t passesPerRun) {
    state.counters["passes/s"] =
        benchmark::Counter(double(state.iterations() * passesPerRun), benchmark::Counter::kIsRate);
}

void BM_ArcScreenPasses(benchmark::State& state) {
    for (auto _ : state) Run(state, ArcScreen, state.range(0) != 0);
    CountPasses(state, PassesPerRun);
}
BENCHMARK(BM_ArcScreenPasses)->ArgName("check")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// "on" then "hours 1": 72000 clock events with the runner's default 10 passes after each.
void BM_OnHour(benchmark::State& state) {
    static const Scenario hour = Parse("on\nhours 1\n");
    for (auto _ : state) Run(state, hour, false);
    CountPasses(state, 720000);
}
BENCHMARK(BM_OnHour)->Unit(benchmark::kSecond)->Iterations(1);

// One hour above the Hobbs RPM: 72000 clock events, with 10 passes after each (the
// runner's default) or 1.
void BM_SimulatedHour(benchmark::State& state) {
    const Scenario hour =
        Parse("rpm1 35400\non\npasses-per-clock " + std::to_string(state.range(0)) + "\nhours 1\n");
    for (auto _ : state) Run(state, hour, false);
    CountPasses(state, 72000 * state.range(0));
}
BENCHMARK(BM_SimulatedHour)->ArgName("passes_per_clock")->Arg(10)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
