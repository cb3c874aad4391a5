// The main window as it opens: layout, captions, fonts, tab order, face and lamp.
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

#include "gui_support.h"
#include "host/panel_widgets.h"

namespace {

using MainWindow = WindowTest;

TEST_F(MainWindow, IsAFixedCentredWindowWithTheClientAreaBelowTheMenuBar) {
    EXPECT_EQ(Form->windowTitle(), "Tuvo QTR-5 Simulator");
    EXPECT_EQ(QCoreApplication::applicationName(), "Marvix");
    // The client area is 503 by 329 and starts just below the menu bar, so the window's height is
    // the menu height plus 329; a 22-pixel menu bar, for example, gives a 351-pixel window.
    const int menuHeight = Form->menuBar()->height();
    EXPECT_GT(menuHeight, 0);
    EXPECT_EQ(Form->ClientArea->geometry(), QRect(0, menuHeight, 503, 329));
    EXPECT_EQ(Form->size(), QSize(503, menuHeight + 329));
    // Equal minimum and maximum sizes are what keep the window from being resized. The flags below
    // only control which title-bar buttons appear.
    EXPECT_EQ(Form->minimumSize(), Form->maximumSize());
    const Qt::WindowFlags flags = Form->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The Manhattan distance allows up to two pixels in total between the frame's centre and the
    // centre of the screen's available area, across both axes, to absorb rounding.
    EXPECT_LE((Form->frameGeometry().center() - screenCentre).manhattanLength(), 2);
}

TEST_F(MainWindow, EveryControlSitsAtItsPlace) {
    struct Case {
        QWidget* control;
        QRect place;
    } cases[] = {
        {Form->Image1, {0, 0, 241, 249}},      {Form->Panel1, {40, 57, 163, 129}},
        {Form->Image2, {52, 192, 33, 33}},     {Form->Image8, {100, 196, 41, 41}},
        {Form->Image3, {154, 192, 33, 33}},    {Form->Button3, {64, 232, 33, 25}},
        {Form->Button4, {144, 232, 33, 25}},   {Form->Shape1, {8, 264, 33, 33}},
        {Form->Button1, {64, 272, 75, 25}},    {Form->Button2, {160, 272, 75, 25}},
        {Form->ScrollBar29, {352, 8, 137, 17}}, {Form->ScrollBar30, {352, 32, 137, 17}},
        {Form->CheckBox1, {256, 72, 97, 17}},  {Form->StatusBar1, {0, 310, 503, 19}},
        {Form->LcdContainer, {0, 0, 163, 129}},
    };
    // geometry() is relative to each control's own parent. The class name is printed because
    // several cases share a class and the message must show which kind failed.
    for (const Case& c : cases) {
        EXPECT_EQ(c.control->geometry(), c.place) << c.control->metaObject()->className();
        EXPECT_TRUE(c.control->isVisible());
    }
    const struct {
        QLabel* label;
        QPoint at;
        const char* text;
    } labels[] = {{Form->Label55, {256, 8}, "RPM1:"},
                  {Form->Label57, {304, 8}, "0"},
                  {Form->Label53, {256, 32}, "RPM2:"},
                  {Form->Label60, {304, 32}, "0"}};
    // The labels are checked only by position, text and an 11-pixel font, not by full geometry.
    for (const auto& l : labels) {
        EXPECT_EQ(l.label->pos(), l.at) << l.text;
        EXPECT_EQ(l.label->text(), l.text);
        EXPECT_EQ(l.label->font().pixelSize(), 11);
    }
}

TEST_F(MainWindow, ControlsStartWithTheirCaptionsAndValues) {
    EXPECT_EQ(Form->Button1->text(), "&On");
    EXPECT_EQ(Form->Button2->text(), "&Off");
    for (QPushButton* knob : {Form->Button3, Form->Button4}) {
        EXPECT_TRUE(knob->font().bold());
        EXPECT_EQ(knob->font().pixelSize(), 16);
    }
    EXPECT_EQ(Form->Button3->text(), "+");
    EXPECT_EQ(Form->Button4->text(), "-");
    EXPECT_EQ(Form->CheckBox1->text(), "ZAVO On/Off");
    EXPECT_FALSE(Form->CheckBox1->isChecked());
    // Both sliders share the range 1 to 100000 in steps of one. This is the same range the value
    // entry accepts in the keyboard tests.
    for (QScrollBar* slider : {Form->ScrollBar29, Form->ScrollBar30}) {
        EXPECT_EQ(slider->minimum(), 1);
        EXPECT_EQ(slider->maximum(), 100000);
        EXPECT_EQ(slider->value(), 1);
        EXPECT_EQ(slider->singleStep(), 1);
        EXPECT_EQ(slider->orientation(), Qt::Horizontal);
    }
    EXPECT_TRUE(Form->StatusBar1->currentMessage().isEmpty());
    EXPECT_EQ(Form->Panel1->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_TRUE(Form->Timer1->isActive());
    EXPECT_EQ(Form->Timer1->interval(), 100);

    const QList<QAction*> menus = Form->menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), "&File");
    ASSERT_EQ(Form->File1->actions().size(), 1);
    EXPECT_EQ(Form->File1->actions()[0]->text(), "&Exit");
}

TEST_F(MainWindow, TabOrderRunsFromOnToTheCheckBox) {
    // The controls Tab stops at, in the order it visits them from "&On". The LCD
    // panel takes no focus, so Tab passes over it.
    EXPECT_EQ(Form->Panel1->focusPolicy(), Qt::NoFocus);
    // The walk starts at Button1 and follows the focus chain until it returns there. It keeps only
    // widgets that take Tab focus and are visible in the form and enabled, so Button1 itself ends
    // the list.
    QList<QWidget*> visited;
    QWidget* w = Form->Button1;
    do {
        w = w->nextInFocusChain();
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(Form.get()) && w->isEnabled()) visited << w;
    } while (w != Form->Button1);
    // ScrollBar30 is visited before ScrollBar29, the reverse of their top-to-bottom placement.
    EXPECT_EQ(visited, (QList<QWidget*>{Form->Button2, Form->Button3, Form->Button4, Form->ScrollBar30,
                                        Form->ScrollBar29, Form->CheckBox1, Form->Button1}));
}

TEST_F(MainWindow, LampIsBrightRedWhenTheWindowOpens) {
    EXPECT_EQ(Form->Shape1->BrushColor(), QColor(255, 0, 0));
    const QImage client = GrabClient();
    const QPoint centre = Form->Shape1->geometry().center();
    // Only the centre is required to be pure red; the corner check below shows the lamp is drawn
    // as a circle.
    EXPECT_EQ(client.pixel(centre), Rgb(255, 0, 0));
    // A circle without outline: the corners of its box show the window behind it.
    EXPECT_NE(client.pixel(Form->Shape1->geometry().topLeft()), Rgb(255, 0, 0));
}

// The test treats a colour as grey when red is within 12 of green and green within 12 of blue, and
// green lies in [low, high]. For example, (100, 110, 120) passes for low 90, because both
// differences are 10. Red and blue may differ by up to 22.
bool Grey(QRgb c, int low, int high) {
    return qAbs(qRed(c) - qGreen(c)) < 12 && qAbs(qGreen(c) - qBlue(c)) < 12 && qGreen(c) >= low && qGreen(c) <= high;
}

// Share of the pixels within `radius` of `centre` that are grey between low and high.
double GreyShare(const QImage& picture, QPoint centre, int radius, int low, int high) {
    // Only offsets with dx² + dy² ≤ radius² count, so a disc is sampled rather than a square. The
    // centre always counts, so inside is never zero.
    int inside = 0, grey = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy > radius * radius) continue;
            ++inside;
            grey += Grey(picture.pixel(centre + QPoint(dx, dy)), low, high);
        }
    return double(grey) / inside;
}

TEST_F(MainWindow, FacePictureHasItsKeysAndKnobUnderTheClickableAreas) {
    const QImage client = GrabClient();
    // Grey key caps with dark lettering, a white knob, black face around them.
    EXPECT_GT(GreyShare(client, Form->Image2->geometry().center(), 12, 90, 215), 0.6);
    EXPECT_GT(GreyShare(client, Form->Image3->geometry().center(), 12, 90, 215), 0.6);
    EXPECT_GT(GreyShare(client, Form->Image8->geometry().center(), 15, 180, 255), 0.8);
    // These four points lie on the black face, so each must be grey no brighter than 40.
    for (QPoint face : {QPoint(120, 193), QPoint(30, 124), QPoint(212, 124), QPoint(94, 226)})
        EXPECT_TRUE(Grey(client.pixel(face), 0, 40)) << face.x() << "," << face.y();
    EXPECT_FALSE(Grey(client.pixel(2, 2), 0, 40));  // outside the round face
    // With low and high both 0, every pixel within 30 of the panel's centre must have green 0 and
    // red and blue below 12.
    EXPECT_EQ(GreyShare(client, Form->Panel1->geometry().center(), 30, 0, 0), 1.0);
}

}  // namespace
