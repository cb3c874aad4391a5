/*
 * Turns mouse presses, releases and wheel movement into clicked and turned signals. While pressed,
 * the area shades itself, and the PressedLook timer keeps that shade for at least PressedLookMs
 * after any press before it returns to the current Pressed state. ShowPressedBriefly gives push
 * buttons the same brief look. ShapeCircle paints a filled circle and repaints only when its
 * colour changes.
 */
#include "host/panel_widgets.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int PressedLookMs = 150;  // long enough to be seen, short enough for the next press
constexpr int WheelNotch = 120;     // angle delta of one notch, in eighths of a degree
}  // namespace

ClickArea::ClickArea(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    PressedLook.setSingleShot(true);
    PressedLook.setInterval(PressedLookMs);
    // When the timer ends, the shade follows Pressed: a button still held stays shaded, and one
    // already released is cleared.
    connect(&PressedLook, &QTimer::timeout, this, [this] { SetShaded(Pressed); });
}

void ClickArea::ShowPressed() {
    SetShaded(true);
    PressedLook.start();
}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    Pressed = event->button() == Qt::LeftButton;
    if (Pressed) ShowPressed();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press and a left release inside the area; dragging out before release
    // cancels it.
    const bool click = Pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    Pressed = false;
    // A quick release leaves the shade to the timer, which clears it.
    if (!PressedLook.isActive()) SetShaded(false);
    if (click) emit clicked();
}

void ClickArea::wheelEvent(QWheelEvent* event) {
    WheelRest += event->angleDelta().y();
    // The division truncates towards zero. Deltas of 40 give a notch on the third event, and -130
    // gives -1 with -10 kept.
    const int notches = WheelRest / WheelNotch;
    WheelRest -= notches * WheelNotch;
    if (notches != 0) emit turned(notches);
    event->accept();
}

void ClickArea::SetShaded(bool shaded) {
    if (shaded == Shaded) return;
    Shaded = shaded;
    update();
}

void ClickArea::paintEvent(QPaintEvent*) {
    if (!Shaded) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    // The shade is 4 pixels smaller than the shorter side and centred: 33 x 33 gives 29.
    const int side = qMin(width(), height()) - 4;
    painter.drawEllipse(QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side));
}

void ShowPressedBriefly(QAbstractButton* button) {
    button->setDown(true);
    // With the button as context, the timer is dropped if the button is destroyed first.
    QTimer::singleShot(PressedLookMs, button, [button] { button->setDown(false); });
}

ShapeCircle::ShapeCircle(QWidget* parent, QColor fill) : QWidget(parent), Fill(fill) {}

void ShapeCircle::SetBrushColor(QColor fill) {
    // Set on every pass: repaint only on a real change.
    if (fill == Fill) return;
    Fill = fill;
    update();
}

void ShapeCircle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Fill);
    const int side = qMin(width(), height());
    painter.drawEllipse(QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side));
}
