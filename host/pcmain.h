// The simulator's main window: the instrument's face with its keys and knob, the
// LCD panel, the alarm lamp, the power buttons, the two input sliders and the ZAVO
// box. The window only wires its events to the instrument and shows the LCD.
#pragma once
#include <QMainWindow>
#include <QWindow>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QOpenGLContext;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QTimer;
class ClickArea;
class DestroyWatch;
class ShapeCircle;
class TfrmMain;
class ValueEntry;

// The native OpenGL surface set into Panel1; the window system's repaint requests
// for it reach the main window's paint handler.
class LcdSurface : public QWindow {
  public:
    explicit LcdSurface(TfrmMain* form);

  protected:
    void exposeEvent(QExposeEvent* event) override;

  private:
    TfrmMain* Form;
};

class TfrmMain : public QMainWindow {
    Q_OBJECT
  public:
    TfrmMain();
    ~TfrmMain() override;

    // Controls, in client-area pixels.
    QWidget* ClientArea;  // 503 x 329 below the menu bar
    QLabel* Image1;
    QWidget* Panel1;
    ClickArea* Image2;
    ClickArea* Image8;
    ClickArea* Image3;
    QPushButton* Button3;
    QPushButton* Button4;
    ShapeCircle* Shape1;
    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* Label55;
    QLabel* Label57;
    QScrollBar* ScrollBar29;
    QLabel* Label53;
    QLabel* Label60;
    QScrollBar* ScrollBar30;
    QCheckBox* CheckBox1;
    ValueEntry* Entry57;  // exact values for ScrollBar29, typed in place of Label57
    ValueEntry* Entry60;  // and for ScrollBar30 in place of Label60
    QStatusBar* StatusBar1;
    QMenu* File1;
    QAction* Exit1;
    QTimer* Timer1;

    // The LCD presentation: the panel's surface and its rendering context.
    LcdSurface* LcdWindow;
    QWidget* LcdContainer;
    QOpenGLContext* RenderingContext = nullptr;
    unsigned LcdTexture = 0;  // the LCD picture, replaced every pass

    void Button1Click();
    void Button2Click();
    void Exit1Click();
    void Timer1Timer();
    void Image2Click();
    void Image3Click();
    void Image8Click();
    void Button3Click();
    void Button4Click();
    void ScrollBar29Change();
    void ScrollBar30Change();

    void FormCreate();
    void FormResize();
    void FormPaint();
    void FormDestroy();
    void SetupPixelFormat();
    void DrawLcdPoints();
    void RenderLcd();
    void SwapLcdBuffers();
    bool MakeLcdCurrent();  // false once there is no context or no surface to draw on

    // Ends the program: stops the loop first and leaves the window alone until it has returned.
    void RequestProgramEnd();
    // The keyboard's front panel: F1, F2, Enter, "+", "-", Up and Down act as the keys
    // and the knob. False for any other key, which then keeps its usual meaning.
    bool FrontPanelKeyPress(const QKeyEvent* event);

  protected:
    void closeEvent(QCloseEvent* event) override;  // FormClose
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void CentreOnScreen();
    qreal LcdPixelScale() const;
    void CreateLcdTexture();
    void ShowFailure(const QString& text);
    bool KeysStayWith(const QWidget* focus) const;
    void KnobTurned(int notches);
    void WindowDestroyed();

    bool QuitAfterLoop = false;
    bool CloseAfterLoop = false;
    bool WindowGone = false;  // destroyed from outside: nothing may draw on it any more
    std::unique_ptr<DestroyWatch> DestroyedWatch;
};

extern TfrmMain* frmMain;
