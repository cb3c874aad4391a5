#include "host/application.h"

#include <QMessageBox>

#include "host/app_icon.h"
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
