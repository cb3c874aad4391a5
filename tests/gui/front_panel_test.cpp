// Key areas, knob buttons and input sliders, driven through real window events.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "gui_support.h"
#include "host/panel_widgets.h"
#include "host/simulation.h"
#include "instrument/state.h"

namespace {

using FrontPanel = WindowTest;

std::vector<int> KeysSeen;
// A screen that notes each key it is offered and consumes it.
void KeyRecorderScreen() {
    if (PendingKey != KeyNone) KeysSeen.push_back(PendingKey);
    PendingKey = KeyNone;
}

TEST_F(FrontPanel, EachAreaAndKnobButtonStoresItsKeyCode) {
    const struct {
        QWidget* control;
        uint8_t key;
    } cases[] = {{Form->Image2, KeyLeft},
                 {Form->Image3, KeyRight},
                 {Form->Image8, KeyPush},
                 {Form->Button3, KeyPlus},
                 {Form->Button4, KeyMinus}};
    for (const auto& c : cases) {
        PendingKey = KeyNone;
        ClickControl(c.control);
        EXPECT_EQ(PendingKey, c.key);
        // A click while a key is still pending is lost, whatever key it is.
        ClickClient(Form->Image8->geometry().center());
        ClickClient(Form->Button3->geometry().center());
        EXPECT_EQ(PendingKey, c.key);
    }
    // The face picture itself takes no clicks: outside the areas nothing is stored.
    PendingKey = KeyNone;
    ClickClient(QPoint(120, 100));
    ClickClient(QPoint(120, 40));
    EXPECT_EQ(PendingKey, KeyNone);
}

TEST_F(FrontPanel, OnlyTheFirstOfTwoClicksBetweenPassesIsKept) {
    KeysSeen.clear();
    ClickControl(Form->Image2);  // before "&On": discarded by the power-on sequence
    RunSimulation([&](int pass) {
        if (pass == 1) ScreenHandler = KeyRecorderScreen;
        if (pass == 2) {
            ClickControl(Form->Image3);
            ClickControl(Form->Image2);
        }
        if (pass == 4) ClickControl(Form->Button4);
        if (pass == 6) ClickControl(Form->Button2);
    });
    EXPECT_EQ(KeysSeen, (std::vector<int>{KeyRight, KeyMinus}));
    EXPECT_EQ(Passes, 6);
}

TEST_F(FrontPanel, SlidersSetTheirLabelsAndInputs) {
    const struct {
        QScrollBar* slider;
        QLabel* label;
        int32_t* input;
    } cases[] = {{Form->ScrollBar29, Form->Label57, &Rpm1Input}, {Form->ScrollBar30, Form->Label60, &Rpm2Input}};
    for (const auto& c : cases) EXPECT_EQ(c.label->text(), "0");  // although the sliders stand at 1
    Rpm1Input = Rpm2Input = 0;
    RunSimulation([&](int pass) {
        if (pass == 1) ClickControl(Form->Button2);
    });
    for (const auto& c : cases) {
        EXPECT_EQ(c.label->text(), "1");  // "&On" applied both sliders
        EXPECT_EQ(*c.input, 1);
    }

    for (const auto& c : cases) {
        // Dragged with the mouse past the right end: the largest value.
        const QRect track = c.slider->rect();
        QTest::mousePress(c.slider, Qt::LeftButton, {}, QPoint(track.height() + 4, track.center().y()));
        QTest::mouseMove(c.slider, QPoint(track.width() + 60, track.center().y()));
        QTest::mouseRelease(c.slider, Qt::LeftButton, {}, QPoint(track.width() + 60, track.center().y()));
        EXPECT_EQ(c.slider->value(), 100000);
        EXPECT_EQ(c.label->text(), "100000");
        EXPECT_EQ(*c.input, 100000);
        EXPECT_GE(c.label->geometry().right(), c.label->x() + 30) << "the label grows with its text";

        QTest::keyClick(c.slider, Qt::Key_Home);
        EXPECT_EQ(c.label->text(), "1");  // the smallest value is 1, never 0
        EXPECT_EQ(*c.input, 1);
        const QPoint rightArrow(track.width() - track.height() / 2, track.center().y());
        QTest::mouseClick(c.slider, Qt::LeftButton, {}, rightArrow);
        QTest::mouseClick(c.slider, Qt::LeftButton, {}, rightArrow);
        EXPECT_EQ(*c.input, 3);  // steps of 1
        c.slider->setValue(35400);
        EXPECT_EQ(c.label->text(), "35400");  // no thousands separator
    }
    EXPECT_EQ(Rpm1Input, 35400);
    EXPECT_EQ(Rpm2Input, 35400);
}

TEST_F(FrontPanel, LoopReadsTheZavoBoxAndDrivesTheLamp) {
    std::vector<int> zavo;
    std::vector<QRgb> lamp;
    const QPoint lampCentre = Form->Shape1->geometry().center();
    RunSimulation([&](int pass) {
        zavo.push_back(ZavoOn);
        lamp.push_back(Form->Shape1->BrushColor().rgb());
        if (pass == 2) ClickControl(Form->CheckBox1);
        // 36000 pulses a minute at 6 pulses a revolution: 6000 RPM, above the 5800 alarm.
        if (pass == 4) Form->ScrollBar29->setValue(36000);
        if (pass == 7) EXPECT_EQ(GrabClient().pixel(lampCentre), Rgb(255, 0, 0));
        if (pass == 7) ClickControl(Form->Button2);
    });
    EXPECT_EQ(zavo, (std::vector<int>{0, 0, 1, 1, 1, 1, 1}));
    // The lamp follows the alarm bits that the previous pass left.
    const QRgb dark = Rgb(128, 0, 0), bright = Rgb(255, 0, 0);
    EXPECT_EQ(lamp, (std::vector<QRgb>{dark, dark, dark, dark, dark, bright, bright}));
    EXPECT_EQ(GrabClient().pixel(lampCentre), bright);
}

}  // namespace
