// The desktop simulator: one main window, run until it is closed, "&Exit" is chosen or a
// signal asks the program to end.

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "host/application.h"
#include "host/command_line.h"
#include "host/pcmain.h"
#include "host/signal_end.h"
#include "scenario/recorder.h"
#include "scenario/runner.h"

namespace {

std::string RecordingHeader(const SimulatorOptions& options) {
    std::string header = RecordingMadeBy("qtr5-simulator");
    if (!options.play.empty()) header += ", after playing " + options.play;
    return header + "\nReplay it with: qtr5-scenario " + options.record;
}

}  // namespace

int main(int argc, char** argv) {
    SimulatorOptions options;
    if (const int status = ReadCommandLine(argc, argv, options, std::cout, std::cerr); status >= 0) return status;
    // A scenario to play is checked whole before anything opens, as the runner checks it.
    Scenario scenario;
    if (std::vector<std::string> errors; !options.play.empty() && !LoadScenario(options.play, scenario, errors)) {
        for (const std::string& error : errors) std::cerr << error << "\n";
        std::cerr << "qtr5-simulator: " << errors.size() << (errors.size() == 1 ? " error" : " errors") << " in "
                  << options.play << "; nothing was played\n";
        return ExitUsage;
    }
    std::optional<MarvixApplication> app;
    {
        DisplayCheck check;
        app.emplace(argc, argv);
    }
    SignalEnd signalEnd([] {
        if (frmMain)
            frmMain->RequestProgramEnd();
        else
            QCoreApplication::quit();
    });
    // Each line is flushed as it is written: a recording cut short still replays up to there.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> recording(nullptr, std::fclose);
    std::optional<ScenarioRecorder> recorder;
    if (!options.record.empty()) {
        recording.reset(std::fopen(options.record.c_str(), "w"));
        if (!recording) {
            std::perror(("qtr5-simulator: cannot write the recording " + options.record).c_str());
            return ExitUsage;
        }
        recorder.emplace([file = recording.get()](const std::string& line) {
            std::fputs(line.c_str(), file);
            std::fflush(file);
        });
    }
    bool failed = false;
    try {
        TfrmMain form;
        form.show();
        if (!options.play.empty()) form.PlayScenario(scenario, options.speed);
        if (recorder) form.RecordInto(*recorder, RecordingHeader(options));
        app->exec();
        form.EndRecording();
        failed = form.PlayFailed();
    } catch (const std::exception& error) {
        MarvixApplication::ShowException(error);
    }
    return failed ? ExitPlayFailed : 0;  // the program ends normally, also after an exception
}
