#include "scenario/runner.h"

#include <getopt.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "graphics/lcd.h"
#include "instrument/state.h"
#include "scenario/invariants.h"
#include "scenario/lcd_png.h"
#include "scenario/player.h"
#include "scenario/random_session.h"
#include "scenario/session.h"

namespace fs = std::filesystem;

namespace {

constexpr int DiffMagnification = 4;

std::string PixelsWord(int64_t n) { return std::to_string(n) + (n == 1 ? " pixel" : " pixels"); }

// The runner's host of a scenario: a headless session as fast as it goes, pictures as PNG files.
class Runner : public ScenarioHost {
  public:
    Runner(const Scenario& scenario, const RunOptions& options, std::ostream& out, std::ostream& err)
        : scenario_(scenario), options_(options), out_(out), err_(err), player_(scenario, *this) {}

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

    void SwitchOn() override { session_.SwitchOn(); }
    void SwitchOff() override { session_.SwitchOff(); }
    void SetSlider(int channel, int32_t value) override { session_.SetSlider(channel, value); }
    void SetZavoBox(bool checked) override { session_.SetZavoBox(checked); }
    void Click(uint8_t key) override { session_.Click(key); }
    bool Running() const override { return session_.Running(); }
    bool LampBright() const override { return session_.LampBright(); }

    bool Picture(const Step& step, std::string& failure) override {
        step_ = &step;
        failure_ = &failure;
        return step.kind == StepKind::Shot ? Write(Output(step.text), Magnify(LcdPicture(LcdBuffer), int(step.a)))
                                           : Compare(step);
    }

    bool Random(const Step& step, std::string& failure) override {
        return RunRandomSession(session_, uint32_t(step.a), step.b, failure);
    }

  private:
    // A picture step's failure, after "FILE:LINE: ".
    std::ostream& Fail() {
        failureText_.str("");
        return failureText_;
    }
    bool Failed() {
        *failure_ = failureText_.str();
        if (!failure_->empty() && failure_->back() == '\n') failure_->pop_back();
        return false;
    }

    // Scenario paths are relative to the scenario file.
    std::string Beside(const std::string& name) const {
        const fs::path path(name);
        return path.is_absolute() ? name : (fs::path(scenario_.path).parent_path() / path).string();
    }
    // Where pictures the run makes go: beside the scenario, or under --out with the folders
    // the scenario names, so that two scenarios' pictures of the same name do not collide.
    // A path that would leave DIR keeps only its file name there.
    std::string Output(const std::string& name) const {
        if (options_.outDir.empty()) return Beside(name);
        const fs::path path = fs::path(name).lexically_normal();
        const bool inside = path.is_relative() && !path.empty() && *path.begin() != "..";
        return (fs::path(options_.outDir) / (inside ? path : path.filename())).string();
    }

    bool Write(const std::string& path, const RgbPicture& picture) {
        std::string error;
        if (WritePng(path, picture, error)) return true;
        Fail() << "cannot write " << path << ": " << error;
        return Failed();
    }

    bool WriteGolden(const std::string& golden, int scale, const char* what) {
        if (!Write(golden, Magnify(LcdPicture(LcdBuffer), scale))) return false;
        out_ << scenario_.path << ":" << step_->line << ": " << what << " " << golden << "\n";
        return true;
    }

    bool Compare(const Step& step) {
        const std::string golden = Beside(step.text);
        RgbPicture expected;
        std::string error;
        if (!fs::exists(golden)) {
            if (options_.update) return WriteGolden(golden, step.a ? int(step.a) : 1, "wrote");
            Fail() << "expected the golden picture " << golden << ", found no such file (--update writes it)";
            return Failed();
        }
        const bool read = ReadPng(golden, expected, error);
        const int scale = expected.width / LcdWidth;
        const bool lcdSized = read && scale >= 1 && scale <= 16 && expected.width == LcdWidth * scale &&
                              expected.height == LcdHeight * scale;
        if (!lcdSized) {
            if (options_.update) return WriteGolden(golden, step.a ? int(step.a) : 1, "rewrote");
            if (!read) Fail() << "expected a PNG picture in " << golden << ", found an unreadable file: " << error;
            else Fail() << "expected a golden of 160 x 128 pixels or a whole multiple up to 16 times, found "
                        << expected.width << " x " << expected.height << " in " << golden;
            return Failed();
        }

        RgbPicture wanted{LcdWidth, LcdHeight, std::vector<uint8_t>(size_t(LcdWidth) * LcdHeight * 3)};
        for (int y = 0; y < LcdHeight; ++y)
            for (int x = 0; x < LcdWidth; ++x) std::copy_n(expected.At(x * scale, y * scale), 3, wanted.At(x, y));
        const RgbPicture actual = LcdPicture(LcdBuffer);
        int64_t differing = 0;
        int left = LcdWidth, right = -1, top = LcdHeight, bottom = -1;
        RgbPicture diff = actual;
        for (int y = 0; y < LcdHeight; ++y)
            for (int x = 0; x < LcdWidth; ++x) {
                uint8_t* d = diff.At(x, y);
                if (std::equal(d, d + 3, wanted.At(x, y))) {
                    for (int k = 0; k < 3; ++k) d[k] = uint8_t(d[k] / 4);  // dimmed
                    continue;
                }
                d[0] = 255, d[1] = 0, d[2] = 255;  // magenta: no screen draws it
                ++differing;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        if (differing == 0) return true;
        if (options_.update) return WriteGolden(golden, step.a ? int(step.a) : scale, "rewrote");

        const std::string named = Output(step.text);
        const std::string base = named.substr(0, named.size() - 4);  // without ".png"
        const std::string actualPath = base + ".actual.png", expectedPath = base + ".expected.png",
                          diffPath = base + ".diff.png";
        Fail() << "expected the LCD to match " << golden << ", found " << PixelsWord(differing)
               << " differing within x " << left << ".." << right << ", y " << top << ".." << bottom << "; see "
               << actualPath << ", " << expectedPath << ", " << diffPath;
        std::string mismatch = failureText_.str();
        const std::pair<std::string, RgbPicture> pictures[] = {{actualPath, Magnify(actual, scale)},
                                                               {expectedPath, Magnify(wanted, scale)},
                                                               {diffPath, Magnify(diff, std::max(scale, DiffMagnification))}};
        for (const auto& [path, picture] : pictures)
            if (!WritePng(path, picture, error)) mismatch += "; cannot write " + path + ": " + error;
        Fail() << mismatch;
        return Failed();
    }

    const Scenario& scenario_;
    const RunOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    InstrumentSession session_;
    ScenarioPlayer player_;
    const Step* step_ = nullptr;
    std::string* failure_ = nullptr;
    std::ostringstream failureText_;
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

int ScenarioMain(int argc, char** argv, std::ostream& out, std::ostream& err) {
    static const option longOptions[] = {{"check", no_argument, nullptr, 'c'},
                                         {"update", no_argument, nullptr, 'u'},
                                         {"out", required_argument, nullptr, 'o'},
                                         {"help", no_argument, nullptr, 'h'},
                                         {nullptr, 0, nullptr, 0}};
    RunOptions options;
    optind = 0;  // getopt starts afresh on every call
    opterr = 0;
    for (int c; (c = getopt_long(argc, argv, "+cuo:h", longOptions, nullptr)) != -1;) {
        switch (c) {
        case 'c': options.check = true; break;
        case 'u': options.update = true; break;
        case 'o': options.outDir = optarg; break;
        case 'h': Usage(out); return 0;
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
        std::ifstream file(argv[i], std::ios::binary);
        std::ostringstream text;
        if (!file || !(text << file.rdbuf()) || fs::is_directory(argv[i])) {
            errors.push_back(std::string(argv[i]) + ": cannot read the scenario file");
            continue;
        }
        scenarios.push_back(ParseScenario(argv[i], text.str(), errors));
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
