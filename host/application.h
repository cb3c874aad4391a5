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
