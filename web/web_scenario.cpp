// Recording the person's session as a scenario, and playing a scenario for them to watch,
// with the scenario language every host shares: the page's script only paces a playing
// scenario and carries text in and out.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scenario/player.h"
#include "scenario/recorder.h"
#include "scenario/scenario.h"
#include "web/web_host.h"

namespace {

// Each recorded line goes to the page's script at once, which keeps the file: a long
// session does not fill the instrument's memory, and the script can save it any time.
EM_JS(void, KeepRecordedLine, (const char* line, int length),
      { Module.keepRecordedLine(new TextDecoder().decode(Module.HEAPU8.subarray(line, line + length))); });

// The page's host of a scenario: the person's instrument. The page has no files, so a
// picture step (shot, compare, a movie, an atlas) is passed over and listed; the runner, which has
// the files, takes and checks them.
class PageHost : public ScenarioHost {
  public:
    void SwitchOn() override { PageSession().SwitchOn(); }
    void SwitchOff() override { PageSession().SwitchOff(); }
    void SetSlider(int channel, int32_t value) override { PageSession().SetSlider(channel, value); }
    void SetZavoBox(bool checked) override { PageSession().SetZavoBox(checked); }
    void Click(uint8_t key) override { PageSession().Click(key); }
    bool Running() const override { return PageSession().Running(); }
    bool LampBright() const override { return PageSession().LampBright(); }

    bool Picture(const Step& step, std::string&) override {
        std::string what;
        switch (step.kind) {
        case StepKind::Shot: what = "shot " + step.text; break;
        case StepKind::Compare: what = "compare " + step.text; break;
        case StepKind::Movie: what = "movie " + step.text; break;
        case StepKind::EndMovie: what = "end movie"; break;
        case StepKind::Atlas: what = "atlas " + step.text; break;
        case StepKind::AtlasSection: what = "atlas section " + step.title; break;
        case StepKind::EndAtlas: what = "end atlas"; break;
        default: what = "a picture step";
        }
        skipped += path + ":" + std::to_string(step.line) + ": " + what + "\n";
        return true;
    }

    bool Random(const Step&, std::string& failure) override {
        failure = "expected no random session in the page (qtr5-scenario runs them), found random";
        return false;
    }

    std::string path;
    std::string skipped;  // one line for each picture step passed over
};

std::optional<ScenarioRecorder> Recorder;
std::string TextIn;                // a name and a scenario's text from the page
std::string Errors;                // of the last file that would not load
std::optional<Scenario> Played;    // the scenario playing
PageHost Host;
std::optional<ScenarioPlayer> Player;

}  // namespace

extern "C" {

// Record: from now on, beginning with the state the instrument is in. 0 while a scenario
// plays or a recording runs.
EMSCRIPTEN_KEEPALIVE int WebRecordStart() {
    if (ScenarioPlaying || Recorder) return 0;
    Recorder.emplace([](const std::string& line) { KeepRecordedLine(line.data(), int(line.size())); });
    const InstrumentSession& s = PageSession();
    Recorder->Begin(RecordingMadeBy("the QTR-5 Simulator page") + "\nReplay: qtr5-scenario FILE",
                    s.Running(), s.Slider(1), s.Slider(2), s.ZavoBox());
    PageRecorder = &*Recorder;
    return 1;
}

// Stop: the checks of how the session ended close the file.
EMSCRIPTEN_KEEPALIVE void WebRecordStop() {
    if (!Recorder) return;
    Recorder->End(PageSession().LampBright());
    PageRecorder = nullptr;
    Recorder.reset();
}

// Room for the page to write text of this many bytes into.
EMSCRIPTEN_KEEPALIVE char* WebTextIn(int bytes) {
    TextIn.assign(size_t(bytes), '\0');
    return TextIn.data();
}

// Loads the scenario in the text, whose first nameBytes bytes are its name for messages,
// and starts it from a freshly started program, as the runner does. 0 when the file is
// malformed (WebPlayErrors says where) or a recording runs.
EMSCRIPTEN_KEEPALIVE int WebPlayStart(int nameBytes) {
    if (Recorder || nameBytes < 0 || size_t(nameBytes) > TextIn.size()) return 0;
    Player.reset();
    Host.path = TextIn.substr(0, size_t(nameBytes));
    Host.skipped.clear();
    std::vector<std::string> errors;
    Played.emplace(ParseScenario(Host.path, TextIn.substr(size_t(nameBytes)), errors));
    TextIn = std::string();
    Errors.clear();
    for (const std::string& e : errors) Errors += e + "\n";
    if (!errors.empty()) {
        Played.reset();
        return 0;
    }
    FreshPageSession();
    Player.emplace(*Played, Host);
    ScenarioPlaying = true;
    return 1;
}

EMSCRIPTEN_KEEPALIVE const char* WebPlayErrors() { return Errors.c_str(); }

// What the scenario needs next, ScenarioPlayer::Need: 0 a pass, 1 a clock event, 2 it
// switched on or off, 3 it has ended, 4 it failed.
EMSCRIPTEN_KEEPALIVE int WebPlayNext() { return int(Player ? Player->Advance() : ScenarioPlayer::Need::Finished); }

EMSCRIPTEN_KEEPALIVE void WebPlayPass() {
    if (!Player) return;
    PageSession().Pass();
    Player->PassDone();
}

EMSCRIPTEN_KEEPALIVE void WebPlayClock() {
    if (!Player) return;
    PageSession().ClockEvent();
    Player->ClockDone();
}

// "PATH:LINE: expected ..., found ..." once the scenario failed.
EMSCRIPTEN_KEEPALIVE const char* WebPlayFailure() { return Player ? Player->Failure().c_str() : ""; }
// The picture steps passed over so far, one "PATH:LINE: STEP FILE" a line.
EMSCRIPTEN_KEEPALIVE const char* WebPlaySkipped() { return Host.skipped.c_str(); }

// The person takes over the instrument as the scenario left it.
EMSCRIPTEN_KEEPALIVE void WebPlayEnd() {
    ScenarioPlaying = false;
    Player.reset();
    Played.reset();
}

}  // extern "C"
