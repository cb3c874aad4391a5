// The two kinds of front-panel control the toolkit has no ready widget for.
#pragma once
#include <QColor>
#include <QWidget>

// A transparent area over a part of the face picture that reacts to a click,
// released over the area like a button.
class ClickArea : public QWidget {
    Q_OBJECT
  public:
    explicit ClickArea(QWidget* parent);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool Pressed = false;
};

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
