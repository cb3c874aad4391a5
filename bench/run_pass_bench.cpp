// Cost of one loop pass of the instrument (both channels processed, the LCD cleared and
// the run screen drawn) on each run page and mode, the same pass while channel 1 moves
// every pass, and the largest readout text.
#include <benchmark/benchmark.h>

#include "graphics/lcd.h"
#include "graphics/text.h"
#include "host/simulation.h"
#include "instrument/state.h"

namespace {

struct RunSetup {
    uint8_t page, mode, style, magCheck;
};

// Speeds in alarm and caution, so the highlight boxes are drawn as well.
void PowerOnWith(const RunSetup& setup) {
    SimulationHost = {};
    PowerOnSequence();
    InstrumentSettings.Mode = setup.mode;
    InstrumentSettings.GaugeStyle = setup.style;
    InstrumentSettings.Channel2.DisplayUnits = UnitsPercent;
    RunPage = setup.page;
    MagCheckCountdown = setup.magCheck;
    Rpm1Input = 35400;
    Rpm2Input = 33600;
    BlinkPhase = 1;
    FlightTimerRunning = 1;
    LoopPass();
}

void CountPasses(benchmark::State& state) {
    state.counters["passes/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RunPass(benchmark::State& state, RunSetup setup) {
    PowerOnWith(setup);
    for (auto _ : state) {
        LoopPass();
        benchmark::DoNotOptimize(LcdBuffer);
    }
    CountPasses(state);
}

BENCHMARK_CAPTURE(BM_RunPass, ArcGauge, RunSetup{0, ModeSingle, StyleArc, 0});
BENCHMARK_CAPTURE(BM_RunPass, BarGauge, RunSetup{0, ModeSingle, StyleBar, 0});
BENCHMARK_CAPTURE(BM_RunPass, Dual, RunSetup{0, ModeDual, StyleArc, 0});
BENCHMARK_CAPTURE(BM_RunPass, EngineRotor, RunSetup{0, ModeRotor, StyleArc, 0});
BENCHMARK_CAPTURE(BM_RunPass, MagCheckSingle, RunSetup{0, ModeSingle, StyleArc, 60});
BENCHMARK_CAPTURE(BM_RunPass, MagCheckDual, RunSetup{0, ModeDual, StyleArc, 60});
BENCHMARK_CAPTURE(BM_RunPass, Timers, RunSetup{1, ModeSingle, StyleArc, 0});
BENCHMARK_CAPTURE(BM_RunPass, MaxValues, RunSetup{2, ModeDual, StyleArc, 0});

// The arc gauge with channel 1 a hundred RPM higher every pass, round and round through
// the caution and alarm zones: the needle and the readout change on every pass.
void BM_ArcGaugeMovingNeedle(benchmark::State& state) {
    PowerOnWith(RunSetup{0, ModeSingle, StyleArc, 0});
    int32_t input = 6000;
    for (auto _ : state) {
        input = input >= 36000 ? 6000 : input + 600;
        Rpm1Input = input;
        LoopPass();
        benchmark::DoNotOptimize(LcdBuffer);
    }
    CountPasses(state);
}
BENCHMARK(BM_ArcGaugeMovingNeedle);

void BM_DrawStringFont34FiveDigits(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawString(80, 17, "99999", FontSel34, AlignCentre, ColWhite));
        benchmark::DoNotOptimize(LcdBuffer);
    }
}
BENCHMARK(BM_DrawStringFont34FiveDigits);

}  // namespace
