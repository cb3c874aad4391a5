// qtr5_wm_message: sends a window what a window manager would, for tests that run on
// a bare X server: the close box's WM_DELETE_WINDOW, or a _NET_WM_PING that only a
// program still handling its events answers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// Parses the arguments, opens the default display and sends the window a WM_PROTOCOLS client
// message built by SendProtocolMessage. For close, the program exits as soon as the message is
// flushed. For ping, it selects StructureNotify on the root window before sending so a quick reply
// is not lost. It then polls the event queue every 5 ms until the deadline and accepts only a
// reply naming the same protocol and window.
const char* const Usage =
    "Usage: qtr5_wm_message close WINDOW\n"
    "       qtr5_wm_message ping WINDOW [MILLISECONDS]\n"
    "close: asks the window to close, as its close box does.\n"
    "ping:  waits up to MILLISECONDS (default 2000) for the window's program to answer.\n"
    "Exit status: 0 sent (close) or answered (ping), 1 no answer in time, 2 wrong usage\n"
    "or no X display.\n";

// With propagate False and an empty event mask, the event goes to the client that created the
// window. The window id in l[2] is what a ping reply carries back, and main matches on it.
void SendProtocolMessage(Display* display, Window window, Atom protocol, Atom wmProtocols) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(protocol);
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = long(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    // Flushing pushes the request out before main exits or starts waiting.
    XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && !std::strcmp(argv[1], "--help")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    const bool close = argc == 3 && !std::strcmp(argv[1], "close");
    const bool ping = (argc == 3 || argc == 4) && !std::strcmp(argv[1], "ping");
    char* end = nullptr;
    // Base 0 accepts decimal, 0x hex or 0 octal ids. An empty string yields 0, which is rejected
    // below. With fewer than three arguments, end stays null, which also counts as wrong usage.
    const Window window = argc >= 3 ? std::strtoul(argv[2], &end, 0) : 0;
    // The end is not checked here, so "50x" means 50, while "abc" gives 0 and is rejected as wrong
    // usage.
    const long milliseconds = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 2000;
    if ((!close && !ping) || !end || *end || window == 0 || milliseconds <= 0) {
        std::fputs(Usage, stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "qtr5_wm_message: no X display\n");
        return 2;
    }
    const Atom wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
    if (close) {
        SendProtocolMessage(display, window, XInternAtom(display, "WM_DELETE_WINDOW", False), wmProtocols);
        XCloseDisplay(display);
        return 0;
    }

    // The answer is the same message sent to the root window.
    const Atom netWmPing = XInternAtom(display, "_NET_WM_PING", False);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, StructureNotifyMask);  // the mask the toolkit sends its answer with
    SendProtocolMessage(display, window, netWmPing, wmProtocols);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < deadline) {
        // XPending never blocks, so the deadline stays in control of the loop.
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && event.xclient.message_type == wmProtocols &&
                Atom(event.xclient.data.l[0]) == netWmPing && Window(event.xclient.data.l[2]) == window) {
                XCloseDisplay(display);
                return 0;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XCloseDisplay(display);
    // The deadline passed with no matching reply.
    return 1;
}
