// Passes per second of the real window's loop under the current X server, with the LCD
// presented as one picture (as the window does) and, for comparison, as one OpenGL point
// per lit pixel (the former presentation, kept only here). Repetitions of the two run
// interleaved, so both see the same machine load. The counters split a pass into the
// instrument (steps 1..6), the presentation with its swap, and the event delivery.
// Run: qtr5_present_bench [Google Benchmark flags]; needs DISPLAY.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QScrollBar>
#include <QtMath>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "graphics/lcd.h"
#include "host/application.h"
#include "host/pcmain.h"
#include "host/simulation.h"
#include "instrument/state.h"
#include "screens/screens.h"

namespace {

using Clock = std::chrono::steady_clock;

// The former DrawLcdPoints: each lit LCD pixel one point at its panel pixel's centre.
void DrawLcdPointsOneByOne() {
    glLoadIdentity();
    glPointSize(float(qCeil(qMax(qreal(1), frmMain->LcdWindow->devicePixelRatio()))));
    glDisable(GL_POINT_SMOOTH);
    const float h = float(frmMain->Panel1->height());
    glBegin(GL_POINTS);
    for (int y = 0; y < LcdHeight; ++y) {
        const float row = (y + 0.5f) * (h + 1) / h - 1;
        for (int x = 0; x < LcdWidth; ++x) {
            const uint8_t index = LcdBuffer[y * LcdWidth + x];
            if (index >= LcdPaletteSize) continue;
            const LcdColour& c = LcdPalette[index];
            if (c.r == 0 && c.g == 0 && c.b == 0) continue;
            glColor3ub(c.r, c.g, c.b);
            glVertex2f(x + 0.5f, row);
        }
    }
    glEnd();
}

void PresentAsPoints() {
    if (frmMain->MakeLcdCurrent()) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_TEXTURE_2D);  // the window's context keeps it on for its picture
        DrawLcdPointsOneByOne();
        glFlush();
        glEnable(GL_TEXTURE_2D);
    }
    frmMain->SwapLcdBuffers();
}

void PresentAsPicture() {
    frmMain->RenderLcd();
    frmMain->SwapLcdBuffers();
}

void (*Present)();
void (*DeliverEvents)();
Clock::duration PresentTime, EventsTime;

void TimedPresent() {
    const auto start = Clock::now();
    Present();
    PresentTime += Clock::now() - start;
}

void TimedEvents() {
    const auto start = Clock::now();
    DeliverEvents();
    EventsTime += Clock::now() - start;
}

void EmptyScreen() {}
void FullyLitScreen() { std::memset(LcdBuffer, ColWhite, sizeof LcdBuffer); }

double Microseconds(Clock::duration d, double passes) {
    return std::chrono::duration<double, std::micro>(d).count() / passes;
}

// screen: nullptr for the run screen with channel 1 at 5900 RPM on the arc gauge.
void BM_Pass(benchmark::State& state, void (*screen)(), void (*present)()) {
    frmMain->ScrollBar29->setValue(35400);
    PowerOnSequence();
    InstrumentSettings.Mode = ModeSingle;
    InstrumentSettings.GaugeStyle = StyleArc;
    if (screen) ScreenHandler = screen;
    Present = present;
    SimulationHost.PresentLcd = TimedPresent;
    SimulationHost.DeliverEvents = TimedEvents;
    PresentTime = EventsTime = {};
    const auto start = Clock::now();
    for (auto _ : state) LoopPass();
    const auto total = Clock::now() - start;
    const double passes = double(state.iterations());
    state.counters["passes/s"] = benchmark::Counter(passes, benchmark::Counter::kIsRate);
    state.counters["instrument_us"] = Microseconds(total - PresentTime - EventsTime, passes);
    state.counters["present_us"] = Microseconds(PresentTime, passes);
    state.counters["events_us"] = Microseconds(EventsTime, passes);
    int lit = 0;
    for (const uint8_t index : LcdBuffer) lit += index != ColBlack;
    state.counters["lit_pixels"] = lit;
}

BENCHMARK_CAPTURE(BM_Pass, EmptyPoints, EmptyScreen, PresentAsPoints)->UseRealTime();
BENCHMARK_CAPTURE(BM_Pass, EmptyPicture, EmptyScreen, PresentAsPicture)->UseRealTime();
BENCHMARK_CAPTURE(BM_Pass, ArcRunScreenPoints, nullptr, PresentAsPoints)->UseRealTime();
BENCHMARK_CAPTURE(BM_Pass, ArcRunScreenPicture, nullptr, PresentAsPicture)->UseRealTime();
BENCHMARK_CAPTURE(BM_Pass, FullyLitPoints, FullyLitScreen, PresentAsPoints)->UseRealTime();
BENCHMARK_CAPTURE(BM_Pass, FullyLitPicture, FullyLitScreen, PresentAsPicture)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    MarvixApplication app(argc, argv);
    TfrmMain form;
    form.show();
    // Swaps reach the screen only once the panel is shown.
    QElapsedTimer waited;
    waited.start();
    while (!form.LcdWindow->isExposed() && waited.elapsed() < 10000) QCoreApplication::processEvents();
    if (!form.LcdWindow->isExposed() || !form.RenderingContext) {
        std::fprintf(stderr, "qtr5_present_bench: the LCD panel did not come up on the X server\n");
        return 1;
    }
    DeliverEvents = SimulationHost.DeliverEvents;
    if (form.MakeLcdCurrent())
        std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    // Interleaved repetitions unless the command line says otherwise.
    std::vector<char*> args{argv[0]};
    char repetitions[] = "--benchmark_repetitions=5";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    char minTime[] = "--benchmark_min_time=0.5";
    args.insert(args.end(), {repetitions, interleave, aggregates, minTime});
    args.insert(args.end(), argv + 1, argv + argc);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
