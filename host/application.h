// The application object: title "Marvix"; an exception that reaches the top level
// is shown in a message box, then the program ends normally.
#pragma once
#include <QApplication>
#include <exception>

class MarvixApplication : public QApplication {
  public:
    MarvixApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    static void ShowException(const std::exception& error);
};

// Held while the application object is made: a window system that cannot be reached ends
// the program with a message saying what it needs and status ExitNoDisplay, in place of
// the toolkit's abort. The toolkit's warnings meanwhile are shown only if it starts.
class DisplayCheck {
  public:
    DisplayCheck();
    ~DisplayCheck();
};
