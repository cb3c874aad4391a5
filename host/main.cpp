// The desktop simulator: one main window, run until it is closed, "&Exit" is chosen or a
// signal asks the program to end.

#include <iostream>
#include <optional>

#include "host/application.h"
#include "host/command_line.h"
#include "host/pcmain.h"
#include "host/signal_end.h"

int main(int argc, char** argv) {
    SimulatorOptions options;
    if (const int status = ReadCommandLine(argc, argv, options, std::cout, std::cerr); status >= 0) return status;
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
    try {
        TfrmMain form;
        form.show();
        app->exec();
    } catch (const std::exception& error) {
        MarvixApplication::ShowException(error);
    }
    return 0;  // the program ends normally, also after an exception
}
