// The keyboard and the mouse wheel on the front panel, the sliders' arrow keys and the
// exact-value entry, all through real window events.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <vector>

#include "gui_support.h"
#include "host/input_slider.h"
#include "host/panel_widgets.h"
#include "host/simulation.h"
#include "instrument/state.h"

namespace {

using Keyboard = WindowTest;

struct FrontKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    uint8_t code;
};
const FrontKey FrontKeys[] = {
    {Qt::Key_F1, {}, KeyLeft},
    {Qt::Key_F2, {}, KeyRight},
    {Qt::Key_Return, {}, KeyPush},
    {Qt::Key_Enter, Qt::KeypadModifier, KeyPush},
    {Qt::Key_Plus, Qt::ShiftModifier, KeyPlus},  // "+" on the main keyboard is shifted
    {Qt::Key_Plus, Qt::KeypadModifier, KeyPlus},
    {Qt::Key_Up, {}, KeyPlus},
    {Qt::Key_Minus, {}, KeyMinus},
    {Qt::Key_Minus, Qt::KeypadModifier, KeyMinus},
    {Qt::Key_Down, {}, KeyMinus},
};

std::vector<int> KeysSeen;
void KeyRecorderScreen() {
    if (PendingKey != KeyNone) KeysSeen.push_back(PendingKey);
    PendingKey = KeyNone;
}

// Moves the pointer over a control with the X server's own input, then turns the wheel:
// button 4 is a notch away from the user, button 5 one towards.
void TurnWheelOver(QWidget* control, int button, int notches) {
    const QPoint at = control->mapToGlobal(control->rect().center());
    QStringList args{"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())};
    args << "click" << "--repeat" << QString::number(notches) << "--delay" << "30" << QString::number(button);
    ASSERT_EQ(QProcess::execute("xdotool", args), 0);
}

TEST_F(Keyboard, EachKeyDeliversItsCodeOnceThroughTheOneKeyRule) {
    KeysSeen.clear();
    std::vector<int> wanted;
    const int count = int(std::size(FrontKeys));
    RunSimulation([&](int pass) {
        if (pass == 1) ScreenHandler = KeyRecorderScreen;
        // Every key in its own pass, with the focus on a button or the check box, where
        // Enter and the arrows would otherwise mean something else.
        const int i = pass - 2;
        if (i >= 0 && i < count) {
            (i % 2 ? static_cast<QWidget*>(Form->CheckBox1) : Form->Button1)->setFocus();
            QTest::keyClick(Form->windowHandle(), FrontKeys[i].key, FrontKeys[i].modifiers);
            wanted.push_back(FrontKeys[i].code);
            // A second key before the screen has read the first is lost.
            QTest::keyClick(Form->windowHandle(), Qt::Key_F2);
        }
        if (pass == count + 3) ClickControl(Form->Button2);
    });
    EXPECT_EQ(KeysSeen, wanted);
    EXPECT_FALSE(Form->CheckBox1->isChecked());
}

TEST_F(Keyboard, RepeatsOfAHeldKeyTurnTheKnobButPressNoKey) {
    Form->Button1->setFocus();
    for (const FrontKey& k : FrontKeys) {
        PendingKey = KeyNone;
        QKeyEvent repeat(QEvent::KeyPress, k.key, k.modifiers, QString(), true);
        QCoreApplication::sendEvent(Form->Button1, &repeat);
        const bool turn = k.code == KeyPlus || k.code == KeyMinus;
        EXPECT_EQ(PendingKey, turn ? k.code : KeyNone) << k.key;
    }
    // Enter held on a slider opens its entry once; the repeats do not apply the value.
    Form->ScrollBar29->setFocus();
    Form->ScrollBar29->setValue(100);
    QTest::keyClick(Form->windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(Form->Entry57->hasFocus());
    Form->Entry57->setText("abc");
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, {}, QString(), true);
    QCoreApplication::sendEvent(Form->Entry57, &repeat);
    EXPECT_TRUE(Form->Entry57->isVisible());
    EXPECT_FALSE(Form->Entry57->Refused());
}

TEST_F(Keyboard, WheelOverTheKnobTurnsItOneStepANotch) {
    KeysSeen.clear();
    RunSimulation([&](int pass) {
        if (pass == 1) ScreenHandler = KeyRecorderScreen;
        if (pass == 2) TurnWheelOver(Form->Image8, 4, 1);
        if (pass == 3) TurnWheelOver(Form->Image8, 5, 1);
        // Two notches between two passes: the second is lost, as a second click would be.
        if (pass == 4) TurnWheelOver(Form->Image8, 5, 2);
        if (pass == 5) TurnWheelOver(Form->Image1, 4, 1);  // the face beside the knob: nothing
        if (pass == 6) ClickControl(Form->Button2);
    });
    EXPECT_EQ(KeysSeen, (std::vector<int>{KeyPlus, KeyMinus, KeyMinus}));
}

TEST_F(Keyboard, KeysAndTheWheelShowABriefPressedLook) {
    const QPoint f1 = Form->Image2->geometry().center();
    const QRgb unpressed = GrabClient().pixel(f1);
    QTest::keyClick(Form->windowHandle(), Qt::Key_F1);
    EXPECT_TRUE(Form->Image2->LooksPressed());
    QTest::qWait(50);
    EXPECT_LT(qGray(GrabClient().pixel(f1)), qGray(unpressed) - 20) << "the key cap is shaded";
    QTest::keyClick(Form->windowHandle(), Qt::Key_Up);
    EXPECT_TRUE(Form->Button3->isDown());
    PendingKey = KeyNone;
    TurnWheelOver(Form->Image8, 5, 1);
    QTRY_COMPARE(PendingKey, KeyMinus);
    EXPECT_TRUE(Form->Button4->isDown());
    QTRY_VERIFY(!Form->Image2->LooksPressed() && !Form->Button3->isDown() && !Form->Button4->isDown());
    EXPECT_EQ(GrabClient().pixel(f1), unpressed);
}

TEST_F(Keyboard, KeysTypedIntoASliderOrTheValueEntryStayThere) {
    for (QScrollBar* slider : {Form->ScrollBar29, Form->ScrollBar30}) {
        slider->setFocus();
        slider->setValue(100);
        PendingKey = KeyNone;
        // Arrows move the slider the way they point.
        const struct {
            Qt::Key key;
            int value;
        } arrows[] = {{Qt::Key_Right, 101}, {Qt::Key_Up, 102}, {Qt::Key_Left, 101}, {Qt::Key_Down, 100}};
        for (const auto& a : arrows) {
            QTest::keyClick(Form->windowHandle(), a.key);
            EXPECT_EQ(slider->value(), a.value) << a.key;
        }
        QTest::keyClick(Form->windowHandle(), Qt::Key_F1);
        QTest::keyClick(Form->windowHandle(), Qt::Key_Minus);
        EXPECT_EQ(PendingKey, KeyNone);
        // Enter opens the value entry; what is typed there stays there too.
        QTest::keyClick(Form->windowHandle(), Qt::Key_Return);
        auto* entry = slider == Form->ScrollBar29 ? Form->Entry57 : Form->Entry60;
        ASSERT_TRUE(entry->isVisible());
        EXPECT_EQ(entry->text(), "100");
        for (Qt::Key key : {Qt::Key_F2, Qt::Key_Up, Qt::Key_Down, Qt::Key_Plus, Qt::Key_Minus})
            QTest::keyClick(Form->windowHandle(), key);
        EXPECT_EQ(PendingKey, KeyNone);
        EXPECT_TRUE(entry->hasFocus());
        QTest::keyClick(Form->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(entry->isVisible());
        EXPECT_EQ(slider->value(), 100);
        EXPECT_TRUE(slider->hasFocus());
    }
}

// Share of a picture's pixels that are clearly red.
double RedShare(const QImage& picture) {
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            red += qRed(c) > 200 && qGreen(c) < 180 && qBlue(c) < 180;
        }
    return double(red) / (picture.width() * picture.height());
}

class ValueEntryTest : public WindowTest {
  protected:
    void Type(const QString& text) {
        for (const QChar c : text) QTest::keyClick(Form->windowHandle(), c.toLatin1());
    }
    // Opens the RPM1 entry with a double click on the value beside the slider.
    ValueEntry* OpenEntry() {
        const QPoint label = Form->ClientArea->mapTo(Form.get(), Form->Label57->geometry().center());
        QTest::mouseDClick(Form->windowHandle(), Qt::LeftButton, {}, label);
        return Form->Entry57;
    }
};

TEST_F(ValueEntryTest, AcceptsAWholeNumberInRange) {
    for (const char* text : {"35400", "5801", "1", "100000"}) {
        ValueEntry* entry = OpenEntry();
        ASSERT_TRUE(entry->isVisible());
        EXPECT_TRUE(entry->hasFocus());
        EXPECT_EQ(RedShare(entry->grab().toImage()), 0);
        // The current value, selected, so typing replaces it.
        EXPECT_EQ(entry->text(), QString::number(Form->ScrollBar29->value()));
        EXPECT_EQ(entry->selectedText(), entry->text());
        Type(text);
        QTest::keyClick(Form->windowHandle(), Qt::Key_Return);
        EXPECT_FALSE(entry->isVisible()) << text;
        EXPECT_EQ(Form->ScrollBar29->value(), QString(text).toInt());
        EXPECT_EQ(Form->Label57->text(), text);
        EXPECT_EQ(Rpm1Input, QString(text).toInt());
        EXPECT_TRUE(Form->ScrollBar29->hasFocus());
    }
    // The entry takes the keypad's Enter as well, and lies between the label and the slider.
    ValueEntry* entry = OpenEntry();
    Type("7");
    QTest::keyClick(Form->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Rpm1Input, 7);
    EXPECT_LT(entry->geometry().right(), Form->ScrollBar29->x());
    EXPECT_EQ(entry->geometry().left(), Form->Label57->x() - 3);
}

TEST_F(ValueEntryTest, RefusesAnythingElseVisiblyAndEscapeCancels) {
    Form->ScrollBar29->setValue(4200);
    for (const char* text : {"0", "100001", "12a", "", "-5", "3.5", "99999999999"}) {
        ValueEntry* entry = OpenEntry();
        QTest::keyClick(Form->windowHandle(), Qt::Key_Backspace);
        Type(text);
        QTest::keyClick(Form->windowHandle(), Qt::Key_Return);
        EXPECT_TRUE(entry->isVisible()) << text;
        EXPECT_TRUE(entry->hasFocus()) << text;
        EXPECT_TRUE(entry->Refused()) << text;
        EXPECT_EQ(entry->text(), text);
        EXPECT_TRUE(QToolTip::isVisible()) << text;
        EXPECT_EQ(QToolTip::text(), "A whole number from 1 to 100000");
        EXPECT_GT(RedShare(entry->grab().toImage()), 0.5) << text;
        EXPECT_EQ(Form->ScrollBar29->value(), 4200);
        EXPECT_EQ(Form->Label57->text(), "4200");
        EXPECT_EQ(Rpm1Input, 4200);
        QTest::keyClick(Form->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(entry->isVisible()) << text;
        EXPECT_FALSE(entry->Refused());
        EXPECT_EQ(Form->ScrollBar29->value(), 4200);
    }
}

TEST_F(ValueEntryTest, ARefusedValueStaysWhateverIsClickedUntilEditedOrCancelled) {
    Form->ScrollBar29->setValue(300);
    for (const bool edit : {false, true}) {
        ValueEntry* entry = OpenEntry();
        Type("0");
        QTest::keyClick(Form->windowHandle(), Qt::Key_Return);
        ASSERT_TRUE(entry->Refused());
        if (edit) {
            // Editing clears the red; then clicking elsewhere cancels as it does before a refusal.
            Type("5");
            EXPECT_FALSE(entry->Refused());
            ClickControl(Form->CheckBox1);
            EXPECT_FALSE(entry->isVisible());
            break;
        }
        for (QWidget* control : {static_cast<QWidget*>(Form->Button3), static_cast<QWidget*>(Form->CheckBox1),
                                 static_cast<QWidget*>(Form->ScrollBar30)}) {
            ClickControl(control);
            QTRY_VERIFY2(entry->hasFocus(), control->metaObject()->className());
            EXPECT_TRUE(entry->isVisible());
            EXPECT_TRUE(entry->Refused());
            EXPECT_EQ(entry->text(), "0");
        }
        QTest::keyClick(Form->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(entry->isVisible());
    }
    EXPECT_EQ(Form->ScrollBar29->value(), 300);
}

}  // namespace
