#include "host/key_repeat.h"

#include <QKeyEvent>

namespace {
// The last release the window system reported: its key by scan code, and its time.
quint32 LastReleasedScanCode = 0;
quint64 LastReleaseTime = 0;
}  // namespace

void NoteKeyRelease(const QKeyEvent* event) {
    LastReleasedScanCode = event->nativeScanCode();
    LastReleaseTime = event->timestamp();
}

bool KeyRepeats(const QKeyEvent* event) {
    // Events made inside the program have no scan code and are never the window system's repeats.
    return event->isAutoRepeat() || (event->nativeScanCode() != 0 && event->nativeScanCode() == LastReleasedScanCode &&
                                     event->timestamp() == LastReleaseTime);
}
