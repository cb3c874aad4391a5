// qtr5-fuzz-replay: runs session inputs (fuzz/session_bytes.h) without libFuzzer, for
// the seed corpus, the regression inputs and a reproducer saved by the fuzzer.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fuzz/session_bytes.h"
#include "scenario/invariants.h"

namespace {

// Printed to stdout for --help, and after the error message on stderr for an unknown option or
// when no input is given.
const char* const Usage =
    "Usage: qtr5-fuzz-replay [--screens] [--all-screens] INPUT...\n"
    "Runs each session input (a file, or every file of a directory) on a freshly started\n"
    "instrument and checks the invariants after every loop pass.\n"
    "  --screens      list the screens each input drew\n"
    "  --all-screens  fail unless the inputs together drew every screen\n"
    "Exit status: 0 all held, 1 an invariant broke or a screen was not drawn,\n"
    "2 wrong usage or an unreadable input.\n";

// The union of every input's DrawnByOne, merged after each input and compared with the known
// screen names only when --all-screens is set.
std::set<std::string> Drawn;      // by all inputs
std::set<std::string> DrawnByOne;  // by the current input

// The observer handed to RunSessionBytes, called with the screen of each pass that ran; a screen
// that ScreenName gives no name for is not recorded. Being a std::set, repeats collapse and
// --screens prints the names in sorted order.
void Record(void (*screen)()) {
    if (const char* name = ScreenName(screen)) DrawnByOne.insert(name);
}

// The line of a byte offset, for FILE:LINE messages.
size_t LineOf(const std::string& bytes, size_t offset) {
    return 1 + size_t(std::count(bytes.begin(), bytes.begin() + std::min(offset, bytes.size()), '\n'));
}

}  // namespace

int main(int argc, char** argv) {
    bool listScreens = false, allScreens = false;
    std::vector<std::filesystem::path> inputs;
    // Options may stand anywhere among the inputs and apply to all of them; --help returns at once
    // wherever it stands, and a lone "-" counts as an unknown option.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help")) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (!std::strcmp(argv[i], "--screens")) {
            listScreens = true;
        } else if (!std::strcmp(argv[i], "--all-screens")) {
            allScreens = true;
        } else if (argv[i][0] == '-') {
            std::fprintf(stderr, "qtr5-fuzz-replay: unknown option %s\n%s", argv[i], Usage);
            return 2;
        } else {
            std::error_code error;
            // With an error code, a path that does not exist is simply not a directory, so it is
            // taken as a file and fails later at opening with status 2. A directory contributes
            // its regular files, not its subdirectories, sorted so that they run in a fixed order.
            if (std::filesystem::is_directory(argv[i], error)) {
                std::vector<std::filesystem::path> files;
                for (const auto& entry : std::filesystem::directory_iterator(argv[i]))
                    if (entry.is_regular_file()) files.push_back(entry.path());
                std::sort(files.begin(), files.end());
                inputs.insert(inputs.end(), files.begin(), files.end());
            } else {
                inputs.emplace_back(argv[i]);
            }
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "qtr5-fuzz-replay: expected at least one input file or directory\n%s", Usage);
        return 2;
    }

    // A broken invariant sets status 1 and the remaining inputs still run, but an unreadable input
    // returns 2 at once, which also skips the --all-screens check.
    int status = 0;
    for (const auto& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "%s: cannot be read\n", input.c_str());
            return 2;
        }
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        DrawnByOne.clear();
        const SessionOutcome outcome =
            RunSessionBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), Record);
        if (outcome.brokenInvariant) {
            std::fprintf(stderr, "%s:%zu: invariant \"%s\" broken by the pass of byte %zu\n", input.c_str(),
                         LineOf(bytes, outcome.offset), outcome.brokenInvariant, outcome.offset);
            status = 1;
        }
        if (listScreens) {
            std::printf("%s:", input.c_str());
            for (const std::string& name : DrawnByOne) std::printf(" %s", name.c_str());
            std::printf("\n");
        }
        Drawn.insert(DrawnByOne.begin(), DrawnByOne.end());
    }
    if (allScreens) {
        // KnownScreenName ends the walk by returning null; every screen that no input drew is
        // reported, not just the first.
        for (size_t i = 0; const char* name = KnownScreenName(i); ++i) {
            if (!Drawn.count(name)) {
                std::fprintf(stderr, "qtr5-fuzz-replay: no input drew %s\n", name);
                status = 1;
            }
        }
    }
    return status;
}
