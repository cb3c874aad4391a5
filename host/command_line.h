// The simulator's command line. It is read before the toolkit starts, so --help, --version
// and a wrong option need no display.
#pragma once
#include <iosfwd>

// What the options ask for; the default opens a plain session.
struct SimulatorOptions {
    bool help = false;
    bool version = false;
};

// Exit statuses scripts can rely on.
constexpr int ExitUsage = 2;      // a wrong option or argument
constexpr int ExitNoDisplay = 2;  // no window system to open the window on

// Fills options from argv. Returns -1 when the window is to open, or else the status to
// end with: 0 after --help or --version, ExitUsage after an error (written to err).
// The toolkit's own -platform and -display stay in argv for it.
int ReadCommandLine(int argc, char** argv, SimulatorOptions& options, std::ostream& out, std::ostream& err);
