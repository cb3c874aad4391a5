// "&On", "&Off", "&Exit", closing the window and the clock, with the real window.
#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "gui_support.h"
#include "host/simulation.h"
#include "instrument/state.h"

namespace {

using SimulationLoop = WindowTest;

TEST_F(SimulationLoop, OffStopsTheLoopAndOnStartsItAgain) {
    ClickControl(Form->Button2);  // "&Off" while stopped only sets the flag
    EXPECT_EQ(StopRequested, 1);
    RunSimulation([&](int pass) {
        if (pass == 3) ClickControl(Form->Button2);
    });
    EXPECT_EQ(Passes, 3);
    EXPECT_EQ(LoopRunning, 0);
    EXPECT_EQ(StopRequested, 1);
    RunSimulation([&](int pass) {
        if (pass == 2) ClickControl(Form->Button2);
    });
    EXPECT_EQ(Passes, 2);
}

TEST_F(SimulationLoop, OnTwiceThenOffOnceStopsCompletely) {
    int runPageAfterSecondOn = -1;
    RunSimulation([&](int pass) {
        if (pass == 1) RunPage = 2;
        if (pass == 2) {
            ClickControl(Form->Button1);  // returns at once: the running loop carries on
            runPageAfterSecondOn = RunPage;
            EXPECT_EQ(LoopRunning, 1);
        }
        if (pass == 4) ClickControl(Form->Button2);
    });
    EXPECT_EQ(runPageAfterSecondOn, 0);  // the power-on sequence ran again
    EXPECT_EQ(Passes, 4);                // and no pass followed the one "&Off"
    EXPECT_EQ(LoopRunning, 0);
}

TEST_F(SimulationLoop, ClockRunsWhileTheLoopRuns) {
    const uint8_t blinkDivider = BlinkDivider;
    QElapsedTimer waited;
    waited.start();
    RunSimulation([&](int) {
        // Stopped by the first timer event; the time limit only keeps a broken clock from hanging.
        if (BlinkDivider != blinkDivider || waited.elapsed() > 20000) ClickControl(Form->Button2);
    });
    EXPECT_NE(BlinkDivider, blinkDivider);
}

// Runs the window's own event loop with the simulation started from inside it,
// as the program does; returns the event loop's exit status.
int RunProgram(std::function<void()> clickOn) {
    QTimer::singleShot(0, clickOn);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] {
        ADD_FAILURE() << "the program did not end";
        StopRequested = 1;
        QCoreApplication::exit(99);
    });
    limit.start(30000);
    return QApplication::exec();
}

TEST_F(SimulationLoop, ExitEndsTheLoopAndThenTheProgram) {
    int exitPass = 0;
    const int status = RunProgram([&] {
        RunSimulation([&](int pass) {
            if (pass != 3) return;
            exitPass = pass;
            QMenuBar* bar = Form->menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(Form->File1->menuAction()).center());
            ASSERT_TRUE(Form->File1->isVisible());
            QTest::mouseClick(Form->File1, Qt::LeftButton, {}, Form->File1->actionGeometry(Form->Exit1).center());
            // The window stays whole until the loop has returned.
            EXPECT_TRUE(Form->isVisible());
        });
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(exitPass, 3);
    EXPECT_EQ(Passes, 3);
    EXPECT_EQ(LoopRunning, 0);
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(SimulationLoop, ClosingTheWindowEndsTheLoopAndThenTheProgram) {
    const int status = RunProgram([&] {
        RunSimulation([&](int pass) {
            if (pass != 2) return;
            Form->windowHandle()->close();  // as the window system's close box does
            EXPECT_TRUE(Form->isVisible());
            EXPECT_EQ(StopRequested, 1);
        });
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Passes, 2);
    EXPECT_FALSE(Form->isVisible());
}

// Destroys the main window's X window from outside the program, as `xdotool windowclose`
// does: no close request, the window is simply gone.
void DestroyFromOutside(QWidget* window) {
    ASSERT_EQ(QProcess::execute("xdotool", {"windowclose", QString::number(window->winId())}), 0);
}

TEST_F(SimulationLoop, WindowDestroyedFromOutsideWhileRunningEndsTheLoopAndTheProgram) {
    int destroyedAt = 0;
    const int status = RunProgram([&] {
        RunSimulation([&](int pass) {
            if (pass != 3) return;
            destroyedAt = pass;
            DestroyFromOutside(Form.get());
        });
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(destroyedAt, 3);
    EXPECT_LT(Passes, 100);  // ended as soon as the news arrived, not by the runaway guard
    EXPECT_EQ(LoopRunning, 0);
    EXPECT_EQ(StopRequested, 1);
}

TEST_F(SimulationLoop, WindowDestroyedFromOutsideWhileStoppedEndsTheProgram) {
    EXPECT_EQ(RunProgram([&] { DestroyFromOutside(Form.get()); }), 0);
    EXPECT_EQ(StopRequested, 1);
}

class Thrower : public QObject {
  public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::runtime_error("Out of memory while drawing");
        return QObject::event(event);
    }
};

TEST_F(SimulationLoop, AnExceptionIsShownAndTheProgramEndsNormally) {
    MessageBoxAnswerer answerer;
    Thrower thrower;
    const int status = RunProgram([&] {
        RunSimulation([&](int pass) {
            if (pass == 2) QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        });
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(answerer.Texts, QStringList{"Out of memory while drawing"});
    EXPECT_EQ(Passes, 2);
    EXPECT_FALSE(Form->isVisible());
}

}  // namespace
