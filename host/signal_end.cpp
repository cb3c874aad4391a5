/*
 * Carries SIGTERM, SIGINT and SIGHUP into the Qt event loop through a pipe. A socket notifier on
 * the read end runs End as ordinary code. The destructor resets only the signals it finds still
 * set to OnSignal, then deletes the notifier before closing both pipe ends.
 */
#include "host/signal_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace {

int SignalPipe[2] = {-1, -1};
constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

void OnSignal(int) {
    // errno is put back because write may change it while the interrupted code still depends on
    // it.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(SignalPipe[1], &byte, 1);  // a full pipe already asks to end
    errno = saved;
}

}  // namespace

SignalEnd::SignalEnd(std::function<void()> end) : End(std::move(end)) {
    if (pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep their default action
    Notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // The read end is nonblocking, so draining stops once the pipe is empty. Signals that
        // arrive together lead to a single call of End.
        while (read(SignalPipe[0], bytes, sizeof bytes) > 0) {
        }
        End();
    });
    for (const int number : EndingSignals) {
        struct sigaction action = {};
        sigaction(number, nullptr, &action);
        if (action.sa_handler == SIG_IGN) continue;
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        sigaction(number, &action, nullptr);
    }
}

SignalEnd::~SignalEnd() {
    for (const int number : EndingSignals) {
        struct sigaction action = {};
        sigaction(number, nullptr, &action);
        if (action.sa_handler != OnSignal) continue;
        action.sa_handler = SIG_DFL;
        sigaction(number, &action, nullptr);
    }
    delete Notifier;
    Notifier = nullptr;
    for (int& end : SignalPipe) {
        if (end >= 0) close(end);
        end = -1;
    }
}
