// libFuzzer entry: every input is a session at the window (fuzz/session_bytes.h);
// a broken invariant aborts with its name so that libFuzzer saves the input.
#include <cstdio>
#include <cstdlib>

#include "fuzz/session_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SessionOutcome outcome = RunSessionBytes(data, size);
    if (outcome.brokenInvariant) {
        std::fprintf(stderr, "invariant \"%s\" broken by the pass at byte %zu\n", outcome.brokenInvariant,
                     outcome.offset);
        std::abort();
    }
    return 0;
}
