/*
 * Turns a host's inputs and loop activity into scenario lines handed to the write callback. Passes
 * and clock events are only counted, and a run of one kind becomes a single "pass N" or "clock N"
 * line when the other kind, an input or the end arrives, so their interleaving is kept exactly.
 * Begin comes first and writes the header and the starting inputs; End comes last and appends the
 * expect lines, and it writes only on its first call.
 */
#include "scenario/recorder.h"

#include <cstdio>
#include <ctime>

#include "instrument/state.h"
#include "qtr5_version.h"
#include "scenario/invariants.h"
#include "scenario/lcd_checksum.h"
#include "scenario/scenario.h"
#include "scenario/state_names.h"
#include "screens/screens.h"

namespace {

// A state value as a step's value: numbers as they are, texts quoted when they hold spaces.
std::string ValueText(const StateValue& v) {
    // Numbers print in decimal; a text is quoted when it contains a space, "#" or "=", or when it
    // is empty, e.g. ROTOR stays bare but A B becomes "A B".
    if (!v.IsText()) return std::to_string(v.Number());
    const std::string text = v.Text();
    return text.find_first_of(" #=") == std::string::npos && !text.empty() ? text : "\"" + text + "\"";
}

// Whether a value differs from the program's start, where everything is zero but the
// run screen installed with the window.
bool ChangedSinceStart(const StateValue& v) {
    // A screen counts as changed unless it is the start one: the run screen for the screen
    // handler, and none for every other screen pointer.
    if (v.kind == StateValue::Screen) return v.Text() != (v.address == &ScreenHandler ? "RunScreen" : "none");
    // At start a label is six zero bytes and a digits value is six '0' characters.
    if (v.kind == StateValue::Label) return v.Text() != std::string(6, '\0');
    if (v.kind == StateValue::Digits) return v.Text() != "000000";
    return v.Number() != 0;
}

}  // namespace

void ScenarioRecorder::Begin(const std::string& header, bool running, int32_t slider1, int32_t slider2, bool zavoBox) {
    size_t start = 0;
    // The <= also yields a lone "# " line for an empty header or after a trailing newline; e.g.
    // "a\nb" gives "# a" and "# b", and "a\n" gives "# a" and "# ".
    while (start <= header.size()) {
        size_t end = header.find('\n', start);
        if (end == std::string::npos) end = header.size();
        Line("# " + header.substr(start, end - start));
        start = end + 1;
    }
    Line("passes-per-clock 0");
    Line("rpm1 " + std::to_string(slider1));
    Line("rpm2 " + std::to_string(slider2));
    Line(std::string("zavo ") + (zavoBox ? "on" : "off"));
    // When the instrument runs, "on" comes before the set steps, so they overwrite whatever
    // switching on resets.
    if (running) Line("on");
    bool any = false;
    for (size_t i = 0; const StateValue* v = StateValueAt(i); ++i) {
        // While off, only values that differ from program start are written; while running, every
        // value is.
        if (!running && !ChangedSinceStart(*v)) continue;
        if (!any) Line("# The instrument's state when the recording started:");
        any = true;
        Line(std::string("set ") + v->name + " = " + ValueText(*v));
    }
    // A recording that starts mid-session leaves the picture and the lamp to earlier passes, so
    // End checks them only once a pass has been recorded.
    midSession_ = running || any;
}

void ScenarioRecorder::Flush() {
    // At most one of the two counters is nonzero, since Pass and Clock flush the other kind first;
    // a count of one is written without a number.
    if (passes_ > 0) Line(passes_ == 1 ? "pass" : "pass " + std::to_string(passes_));
    if (clocks_ > 0) Line(clocks_ == 1 ? "clock" : "clock " + std::to_string(clocks_));
    passes_ = clocks_ = 0;
}

void ScenarioRecorder::On() {
    Flush();
    Line("on");
}

void ScenarioRecorder::Off() {
    Flush();
    Line("off");
}

void ScenarioRecorder::Slider(int channel, int32_t value) {
    Flush();
    Line((channel == 1 ? "rpm1 " : "rpm2 ") + std::to_string(value));
}

void ScenarioRecorder::Zavo(bool checked) {
    Flush();
    Line(std::string("zavo ") + (checked ? "on" : "off"));
}

void ScenarioRecorder::Click(uint8_t key, bool running) {
    Flush();
    // KeyName gives the key's name as a click step spells it.
    const std::string step = std::string("click ") + KeyName(key);
    // "&On" discards a key clicked while off, so it is kept only as a note.
    Line(running ? step : "# " + step + " while off: discarded at \"&On\"");
}

void ScenarioRecorder::Pass() {
    // A pass after clock events ends their run, so "clock N" is written before this pass is
    // counted.
    if (clocks_ > 0) Flush();
    ++passes_;
    passSeen_ = true;
}

void ScenarioRecorder::Clock() {
    if (passes_ > 0) Flush();
    ++clocks_;
}

void ScenarioRecorder::End(bool lampBright) {
    // Only the first End writes; Ended lets a host tell whether it has already run.
    if (ended_) return;
    ended_ = true;
    Flush();
    // A screen without a name gets no screen expectation.
    const char* screen = ScreenName(ScreenHandler);
    Line("# How the session ended:");
    if (screen) Line(std::string("expect screen ") + screen);
    if (midSession_ && !passSeen_) {
        // The picture and the lamp come from passes before the recording began.
        Line("# No pass ran while recording: the picture and the lamp are not checked.");
        return;
    }
    Line(std::string("expect lamp ") + (lampBright ? "bright" : "dark"));
    char checksum[9];
    // Exactly eight lowercase hex digits; the 9-byte buffer leaves room for the terminator.
    std::snprintf(checksum, sizeof checksum, "%08x", LcdChecksum());
    Line(std::string("expect lcd ") + checksum);
}

std::string RecordingMadeBy(const std::string& maker) {
    const std::time_t now = std::time(nullptr);
    char when[32];
    // The time comes from gmtime, so it is UTC, as the text says.
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", std::gmtime(&now));
    return "Recorded in " + maker + " " + QTR5_VERSION + " on " + when;
}
