#include "host/panel_widgets.h"

#include <QMouseEvent>
#include <QPainter>

ClickArea::ClickArea(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

void ClickArea::mousePressEvent(QMouseEvent* event) {
    Pressed = event->button() == Qt::LeftButton;
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = Pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    Pressed = false;
    if (click) emit clicked();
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
