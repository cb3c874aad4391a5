// The simulator's command line. It is read before the toolkit starts, so --help, --version
// and a wrong option need no display.
#pragma once
#include <iosfwd>
#include <string>

// What the options ask for; the default opens a plain session.
struct SimulatorOptions {
    bool help = false;
    bool version = false;
    std::string play;    // a scenario file to play before the person takes over
    double speed = 1;    // of the played scenario's clock
    std::string record;  // the scenario file the session is recorded into
};

// Exit statuses scripts can rely on.
constexpr int ExitPlayFailed = 1;  // a played scenario failed
constexpr int ExitUsage = 2;      // a wrong option or argument, or a malformed scenario file
constexpr int ExitNoDisplay = 2;  // no window system to open the window on

// Fills options from argv. Returns -1 when the window is to open, or else the status to
// end with: 0 after --help or --version, ExitUsage after an error (written to err).
// The toolkit's own -platform and -display stay in argv for it.
int ReadCommandLine(int argc, char** argv, SimulatorOptions& options, std::ostream& out, std::ostream& err);
