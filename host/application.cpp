#include "host/application.h"

#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "host/app_icon.h"
#include "host/command_line.h"
#include "host/pcmain.h"

MarvixApplication::MarvixApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The name, not the display name: that one would be appended to the window caption.
    setApplicationName("Marvix");
    setWindowIcon(DrawAppIcon());
    setDesktopFileName("qtr5-simulator");  // ties the window to its menu entry and icon
}

bool MarvixApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // Caught here, before it could unwind through the event loop or the simulation loop.
        ShowException(error);
        if (frmMain)
            frmMain->RequestProgramEnd();
        else
            QCoreApplication::quit();
        return true;
    }
}

void MarvixApplication::ShowException(const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, applicationName(), QString::fromLocal8Bit(error.what()), QMessageBox::Ok);
    box.exec();
}

namespace {

QtMessageHandler ToolkitMessages = nullptr;
QStringList HeldMessages;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        HeldMessages << qFormatLogMessage(type, context, text);
        return;
    }
    // The only fatal error while the application is made: no window system to open on.
    const char* display = std::getenv("DISPLAY");
    const bool named = display && *display;
    std::fprintf(stderr,
                 "qtr5-simulator: cannot open the window: %s%s%s.\n"
                 "The simulator is a desktop window: run it in a desktop session, or set DISPLAY to an\n"
                 "X server you can see. To run it on an invisible virtual screen on purpose (for\n"
                 "scripted use): xvfb-run -a qtr5-simulator\n",
                 named ? "the display " : "no display (DISPLAY is not set)", named ? display : "",
                 named ? " cannot be reached" : "");
    std::fflush(stderr);
    _exit(ExitNoDisplay);  // nothing is open yet that would need an orderly end
}

}  // namespace

DisplayCheck::DisplayCheck() { ToolkitMessages = qInstallMessageHandler(HoldMessage); }

DisplayCheck::~DisplayCheck() {
    qInstallMessageHandler(ToolkitMessages);
    for (const QString& text : HeldMessages) std::fprintf(stderr, "%s\n", qPrintable(text));
    HeldMessages.clear();
}
