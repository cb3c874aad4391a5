// The desktop simulator: one main window, run until it is closed or "&Exit" is chosen.

#include "host/application.h"
#include "host/pcmain.h"

int main(int argc, char** argv) {
    MarvixApplication app(argc, argv);
    try {
        TfrmMain form;
        form.show();
        app.exec();
    } catch (const std::exception& error) {
        MarvixApplication::ShowException(error);
    }
    return 0;  // the program ends normally, also after an exception
}
