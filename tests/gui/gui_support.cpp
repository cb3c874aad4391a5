/*
 * Runs the real main window for the window tests and lets a test act from inside the simulation
 * loop. SetUp shows and activates the form. It then swaps SimulationHost.DeliverEvents for a hook
 * that counts passes, calls the test's EachPass and stops a runaway loop before chaining to the
 * saved handler. RunSimulation clicks the form's Button1 and returns when that click returns.
 * GrabPanel and GrabClient read pixels back from the screen.
 */
#include "gui_support.h"

#include <QApplication>
#include <algorithm>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "graphics/lcd.h"
#include "host/simulation.h"
#include "instrument/state.h"

namespace {
// The hook installed in SetUp is a lambda without captures, so it finds the current fixture
// through this pointer, which TearDown clears.
WindowTest* Running;
}

QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }

MessageBoxAnswerer::MessageBoxAnswerer() {
    // Every 20 ms, if the active modal widget is a message box, its text is kept and OK is
    // clicked, so a box shown during a test does not block it.
    QObject::connect(&Poll, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        Texts << box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    Poll.start(20);
}

void WindowTest::SetUp() {
    StopRequested = 0;
    PendingKey = KeyNone;
    std::fill(std::begin(LcdBuffer), std::end(LcdBuffer), 0);  // the dark panel of a program just started
    Form = std::make_unique<TfrmMain>();
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->LcdWindow));
    Form->activateWindow();  // typed keys go to the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    // The handler in place before the hook is kept, so each pass still delivers window events
    // after the test's own step.
    WindowDeliverEvents = SimulationHost.DeliverEvents;
    Running = this;
    SimulationHost.DeliverEvents = [] {
        WindowTest* test = Running;
        ++test->Passes;
        if (test->EachPass) test->EachPass(test->Passes);
        // Past RunawayPasses the test fails and StopRequested is set, so a loop that no callback
        // stops cannot hang the run.
        if (test->Passes >= RunawayPasses) {
            ADD_FAILURE() << "the loop was not stopped";
            StopRequested = 1;
        }
        test->WindowDeliverEvents();
    };
}

void WindowTest::TearDown() {
    Form.reset();
    Running = nullptr;
}

void WindowTest::RunSimulation(std::function<void(int)> eachPass) {
    EachPass = std::move(eachPass);
    Passes = 0;
    ClickControl(Form->Button1);
    // Cleared so that passes after this call no longer invoke the test's callback.
    EachPass = nullptr;
}

void WindowTest::ClickClient(QPoint point) {
    // The point is mapped from the client area into form coordinates and sent to the window
    // handle, so it goes through hit testing like a real click.
    QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, {}, Form->ClientArea->mapTo(Form.get(), point));
}

void WindowTest::ClickControl(QWidget* control) {
    ClickClient(control->geometry().center());
}

QImage WindowTest::GrabPanel() {
    const QImage grabbed = QGuiApplication::primaryScreen()->grabWindow(Form->LcdWindow->winId()).toImage();
    // On a scaled screen each panel pixel is a square of device pixels, all of one
    // colour; a square that is not shows as (1, 2, 3), which no LCD colour is.
    const int k = grabbed.width() / Form->Panel1->width();
    // k is the number of device pixels per panel pixel, for example 2 when the grab is twice the
    // panel's width; at 1 the grab is already in panel pixels.
    if (k <= 1) return grabbed;
    QImage panel(Form->Panel1->size(), QImage::Format_RGB32);
    for (int y = 0; y < panel.height(); ++y) {
        for (int x = 0; x < panel.width(); ++x) {
            // Each panel pixel takes the colour of its square's top-left device pixel when all k *
            // k pixels agree.
            const QRgb colour = grabbed.pixel(x * k, y * k);
            bool even = true;
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx) even = even && grabbed.pixel(x * k + dx, y * k + dy) == colour;
            panel.setPixel(x, y, even ? colour : qRgb(1, 2, 3));
        }
    }
    return panel;
}

QImage WindowTest::GrabClient() {
    // The client area's origin within the form selects the region of the form's window to grab.
    const QPoint origin = Form->ClientArea->mapTo(Form.get(), QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(Form->winId(), origin.x(), origin.y(), Form->ClientArea->width(), Form->ClientArea->height())
        .toImage();
}
