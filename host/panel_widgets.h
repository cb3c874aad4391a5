// The two kinds of front-panel control the toolkit has no ready widget for.
#pragma once
#include <QColor>
#include <QTimer>
#include <QWidget>

class QAbstractButton;

// A transparent area over a part of the face picture that reacts to a click,
// released over the area like a button, and to the mouse wheel. While pressed, and
// briefly after a press by mouse or key, it shades the key cap or knob below it.
class ClickArea : public QWidget {
    Q_OBJECT
  public:
    explicit ClickArea(QWidget* parent);
    void ShowPressed();  // the brief pressed look of a key press
    bool LooksPressed() const { return Shaded; }

  signals:
    void clicked();
    void turned(int notches);  // wheel notches, positive away from the user

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void SetShaded(bool shaded);
    bool Pressed = false;
    bool Shaded = false;
    int WheelRest = 0;  // wheel movement short of a whole notch, from fine-grained wheels
    QTimer PressedLook;
};

// The pressed look of a push button, shown briefly without clicking it.
void ShowPressedBriefly(QAbstractButton* button);

// A filled circle without outline whose fill colour can be set: the alarm lamp.
class ShapeCircle : public QWidget {
  public:
    ShapeCircle(QWidget* parent, QColor fill);
    QColor BrushColor() const { return Fill; }
    void SetBrushColor(QColor fill);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor Fill;
};
