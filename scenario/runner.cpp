#include "scenario/runner.h"

#include <getopt.h>

#include <ostream>

#include "qtr5_version.h"
#include "scenario/invariants.h"
#include "scenario/picture_steps.h"
#include "scenario/player.h"
#include "scenario/random_session.h"
#include "scenario/scenario_files.h"
#include "scenario/session.h"

namespace {

// The runner's host of a scenario: a headless session as fast as it goes, pictures as PNG
// files and movies as GIF files.
class Runner : public ScenarioHost {
  public:
    Runner(const Scenario& scenario, const RunOptions& options, std::ostream& out, std::ostream& err)
        : scenario_(scenario), options_(options), out_(out), err_(err), player_(scenario, *this),
          pictures_(scenario.path, options.update, options.outDir, out) {}

    bool Run() {
        for (;;) {
            switch (player_.Advance()) {
            case ScenarioPlayer::Need::Pass:
                session_.Pass();
                if (options_.check)
                    if (const char* broken = BrokenInvariant())
                        player_.Fail(std::string("invariant \"") + broken + "\" broken at pass " +
                                     std::to_string(session_.PassCount()));
                player_.PassDone();
                break;
            case ScenarioPlayer::Need::Clock:
                if (player_.CurrentStep()->kind != StepKind::Ramp) pictures_.Inputs().Clock();
                session_.ClockEvent();
                player_.ClockDone();
                break;
            case ScenarioPlayer::Need::Yield: break;
            case ScenarioPlayer::Need::Finished: return true;
            case ScenarioPlayer::Need::Failed: err_ << player_.Failure() << "\n"; return false;
            }
        }
    }

    uint64_t Passes() const { return session_.PassCount(); }

    void SwitchOn() override {
        pictures_.Inputs().SwitchOn(session_.Slider(1), session_.Slider(2), session_.ZavoBox());
        session_.SwitchOn();
    }
    void SwitchOff() override { session_.SwitchOff(); }
    void SetSlider(int channel, int32_t value) override {
        // A ramp is one input, noted when it starts.
        const Step* step = player_.CurrentStep();
        if (step && step->kind == StepKind::Ramp) {
            if (step != rampNoted_) pictures_.Inputs().Ramp(channel, int32_t(step->b), int32_t(step->c), step->d);
            rampNoted_ = step;
        } else {
            pictures_.Inputs().Slider(channel, value);
        }
        session_.SetSlider(channel, value);
    }
    void SetZavoBox(bool checked) override {
        pictures_.Inputs().Zavo(checked);
        session_.SetZavoBox(checked);
    }
    void Click(uint8_t key) override {
        pictures_.Inputs().Key(key);
        session_.Click(key);
    }
    bool Running() const override { return session_.Running(); }
    bool LampBright() const override { return session_.LampBright(); }

    bool Picture(const Step& step, std::string& failure) override { return pictures_.Do(step, failure); }
    void FrameDue(bool clockEvent) override { pictures_.FrameDue(clockEvent); }

    bool Random(const Step& step, std::string& failure) override {
        return RunRandomSession(session_, uint32_t(step.a), step.b, failure);
    }

  private:
    const Scenario& scenario_;
    const RunOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    InstrumentSession session_;
    ScenarioPlayer player_;
    PictureSteps pictures_;
    const Step* rampNoted_ = nullptr;
};

void Usage(std::ostream& out) {
    out << "Usage: qtr5-scenario [--check] [--update] [--out DIR] FILE...\n"
           "Runs scenario files on the QTR-5 instrument core on a simulated clock: each file\n"
           "starts from a freshly started program; the same file always gives the same pictures.\n"
           "\n"
           "  -c, --check      check the instrument's invariants after every pass\n"
           "  -u, --update     write missing or different golden pictures instead of failing\n"
           "  -o, --out DIR    write shots and diff pictures into DIR\n"
           "  -h, --help       show this help\n"
           "  -n, --list-names every NAME that expect and set take, with its type and the names of\n"
           "                   its values (expect Mode = ROTOR)\n"
           "  -V, --version    show the version\n"
           "\n"
        << ScenarioStepsHelp
        << "\nFile names are relative to the scenario file. On a golden mismatch NAME.actual.png,\n"
           "NAME.expected.png and a magnified NAME.diff.png are written beside the golden (or in DIR).\n"
           "\n"
           "Exit status: 0 every scenario passed; 1 a scenario failed (the others still ran);\n"
           "2 a usage error or a malformed scenario file (nothing ran).\n";
}

}  // namespace

bool RunScenario(const Scenario& scenario, const RunOptions& options, std::ostream& out, std::ostream& err) {
    Runner runner(scenario, options, out, err);
    const bool passed = runner.Run();
    out << (passed ? "ok   " : "FAIL ") << scenario.path << " (" << runner.Passes() << " passes)\n";
    return passed;
}

bool LoadScenario(const std::string& path, Scenario& scenario, std::vector<std::string>& errors) {
    std::string text, reason;
    if (!ReadScenarioFile(path, text, reason)) {
        errors.push_back(path + ": cannot read the scenario file: " + reason);
        return false;
    }
    const size_t before = errors.size();
    scenario = ParseScenario(path, text, errors);
    return errors.size() == before;
}

int ScenarioMain(int argc, char** argv, std::ostream& out, std::ostream& err) {
    static const option longOptions[] = {{"check", no_argument, nullptr, 'c'},
                                         {"update", no_argument, nullptr, 'u'},
                                         {"out", required_argument, nullptr, 'o'},
                                         {"help", no_argument, nullptr, 'h'},
                                         {"version", no_argument, nullptr, 'V'},
                                         {"list-names", no_argument, nullptr, 'n'},
                                         {nullptr, 0, nullptr, 0}};
    RunOptions options;
    optind = 0;  // getopt starts afresh on every call
    opterr = 0;
    for (int c; (c = getopt_long(argc, argv, "+cuo:hVn", longOptions, nullptr)) != -1;) {
        switch (c) {
        case 'c': options.check = true; break;
        case 'u': options.update = true; break;
        case 'o': options.outDir = optarg; break;
        case 'h': Usage(out); return 0;
        case 'V': out << "qtr5-scenario " << QTR5_VERSION << "\n"; return 0;
        case 'n': out << StateNamesList(); return 0;
        default:
            err << "qtr5-scenario: " << (optopt ? std::string("option -") + char(optopt) : std::string(argv[optind - 1]))
                << (c == ':' || (optopt == 'o') ? " needs a folder" : " is not an option") << "\n"
                << "Try 'qtr5-scenario --help'.\n";
            return 2;
        }
    }
    if (optind >= argc) {
        err << "qtr5-scenario: expected at least one scenario file\nTry 'qtr5-scenario --help'.\n";
        return 2;
    }

    std::vector<Scenario> scenarios;
    std::vector<std::string> errors;
    for (int i = optind; i < argc; ++i) {
        Scenario scenario;
        if (LoadScenario(argv[i], scenario, errors)) scenarios.push_back(std::move(scenario));
    }
    if (!errors.empty()) {
        for (const std::string& e : errors) err << e << "\n";
        err << "qtr5-scenario: " << errors.size() << (errors.size() == 1 ? " error" : " errors")
            << " in the scenario files; nothing was run\n";
        return 2;
    }

    int failed = 0;
    for (const Scenario& s : scenarios) failed += !RunScenario(s, options, out, err);
    out << scenarios.size() << (scenarios.size() == 1 ? " scenario: " : " scenarios: ") << scenarios.size() - failed
        << " passed, " << failed << " failed\n";
    return failed ? 1 : 0;
}
