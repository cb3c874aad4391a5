// Helpers for the window tests: the real main window under an X server, clicks
// through the window system, the loop stopped from inside, pictures read back.
#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "host/pcmain.h"

// Answers every modal message box with OK and keeps its text.
class MessageBoxAnswerer {
  public:
    MessageBoxAnswerer();
    QStringList Texts;

  private:
    QTimer Poll;
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Clicks "&On" and returns when the loop has ended. EachPass(n) runs in the
    // event step of pass n (counted from 1), where window events are delivered;
    // it ends the loop, e.g. by clicking "&Off". A loop that runs away is stopped.
    void RunSimulation(std::function<void(int pass)> eachPass);
    // A left click at a client-area point, delivered through the window system.
    void ClickClient(QPoint point);
    void ClickControl(QWidget* control);  // at the control's centre
    // What the X server shows: the LCD panel in panel pixels, and the client area.
    QImage GrabPanel();
    QImage GrabClient();

    std::unique_ptr<TfrmMain> Form;
    int Passes = 0;
    static constexpr int RunawayPasses = 5000;

  private:
    std::function<void(int)> EachPass;
    void (*WindowDeliverEvents)() = nullptr;
};

QRgb Rgb(int r, int g, int b);
