// The input sliders' keyboard and their exact-value entry.
#pragma once
#include <QLineEdit>
#include <QScrollBar>

class QLabel;

// A horizontal input slider whose arrow keys move it the way they point (Right and Up
// raise the value), on which Enter asks for the exact-value entry and Escape gives up the
// focus, so the keys reach the front panel again. A frame shows when it has the focus,
// since it then keeps the front panel's keys.
class InputSlider : public QScrollBar {
    Q_OBJECT
  public:
    explicit InputSlider(QWidget* parent);

  signals:
    void EntryRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Edits a slider's value in place of its value label: opened by a double click on the
// label or Enter on the slider. Enter applies a whole number within the slider's range;
// anything else is refused (the field turns red, keeps the focus and its tooltip gives
// the range) and the slider keeps its value. Escape cancels; so does leaving the field,
// except with a refused value: that keeps the field and the focus, whatever else is
// clicked, until it is corrected or cancelled.
class ValueEntry : public QLineEdit {
    Q_OBJECT
  public:
    ValueEntry(QLabel* label, QScrollBar* slider);
    void Open();
    bool Refused() const { return property("refused").toBool(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void Apply();
    void Close(bool focusSlider);
    void ShowRefused(bool refused);

    QScrollBar* Slider;
};
