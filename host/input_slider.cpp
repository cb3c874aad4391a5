#include "host/input_slider.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QStyle>
#include <QToolTip>

#include "host/key_repeat.h"

InputSlider::InputSlider(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void InputSlider::keyPressEvent(QKeyEvent* event) {
    // The scroll bar's own arrow keys are inverted for its vertical use.
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_Left:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!KeyRepeats(event)) emit EntryRequested();  // held, it opens the entry once
            break;
        case Qt::Key_Escape:
            clearFocus();  // the window's keys go to the front panel again
            break;
        default:
            QScrollBar::keyPressEvent(event);
    }
}

void InputSlider::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    // An outline in the highlight colour, as a focused button has: styles draw no focus
    // frame on scroll bars, and their faint focus rectangle is easy to miss.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight).darker(125), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 2, 2);
}

ValueEntry::ValueEntry(QLabel* label, QScrollBar* slider) : QLineEdit(label->parentWidget()), Slider(slider) {
    // Over the value label, up to the slider.
    const int left = label->x() - 3;
    setGeometry(left, slider->y(), slider->x() - 2 - left, slider->height());
    setToolTip(QString("A whole number from %1 to %2").arg(slider->minimum()).arg(slider->maximum()));
    setStyleSheet("ValueEntry[refused=\"true\"] { background: rgb(255, 150, 150); color: black; }");
    hide();
    label->installEventFilter(this);
    label->setToolTip("Double-click to type a value");
    connect(this, &QLineEdit::textEdited, this, [this] { ShowRefused(false); });
}

void ValueEntry::Open() {
    ShowRefused(false);
    setText(QString::number(Slider->value()));
    selectAll();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

bool ValueEntry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && Slider->isEnabled()) {
        Open();
        return true;
    }
    return QLineEdit::eventFilter(watched, event);
}

void ValueEntry::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!KeyRepeats(event)) Apply();
            break;
        case Qt::Key_Escape:
            Close(true);
            break;
        default:
            QLineEdit::keyPressEvent(event);
    }
}

void ValueEntry::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Losing the focus with the whole window, or to a menu, keeps the entry open.
    const Qt::FocusReason reason = event->reason();
    if (!isVisible() || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason)
        return;
    if (Refused()) {
        // A refused value waits for its correction or Escape: the focus comes back once the
        // click that took it is done.
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && Refused()) setFocus(Qt::OtherFocusReason);
        });
        return;
    }
    Close(false);  // another control took the focus: the entry is given up
}

void ValueEntry::Apply() {
    bool whole = false;
    const int value = text().trimmed().toInt(&whole);
    if (!whole || value < Slider->minimum() || value > Slider->maximum()) {
        ShowRefused(true);
        QToolTip::showText(mapToGlobal(QPoint(0, height())), toolTip(), this);
        return;
    }
    Slider->setValue(value);
    Close(true);
}

void ValueEntry::Close(bool focusSlider) {
    hide();
    ShowRefused(false);
    QToolTip::hideText();
    if (focusSlider) Slider->setFocus(Qt::OtherFocusReason);
}

void ValueEntry::ShowRefused(bool refused) {
    if (Refused() == refused) return;
    setProperty("refused", refused);
    style()->unpolish(this);  // the style sheet follows the property only when polished again
    style()->polish(this);
}
