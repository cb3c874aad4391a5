// The simulator's main window: the instrument's face with its keys and knob, the
// LCD panel, the alarm lamp, the power buttons, the two input sliders and the ZAVO
// box. The window only wires its events to the instrument and shows the LCD.
#pragma once
#include <QMainWindow>
#include <QWindow>
#include <cstdint>
#include <memory>
#include <string>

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
class ScenarioPacer;
class ScenarioRecorder;
struct Scenario;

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
    // The loop of "&On" after its power-on sequence, then the end asked for while it ran.
    void RunSimulation();
    // A front-panel click as every input gives it: recorded, then under the one-key rule.
    void PanelKey(uint8_t key);
    void ShowKeyPressed(uint8_t key);  // the brief pressed look of the key's area or button
    void SetSlider(int channel, int32_t value);
    bool LampIsBright() const;
    bool InstrumentRunning() const;  // the loop runs and nothing has asked it to stop

    // A scenario played for the person to watch, from the start of the event loop on; the
    // controls wait until it ends. scenario must outlive the window.
    void PlayScenario(const Scenario& scenario, double speed);
    // The end of a played scenario (failure empty when it passed): the person takes over.
    void HandOver(bool on, const std::string& failure);
    bool PlayFailed() const;
    // Records what the person does from now on, or from the hand-over of a played scenario.
    void RecordInto(ScenarioRecorder& recorder, const std::string& header);
    void EndRecording();  // the checks of how the session ended, once the program ends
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
    void PassEnded();  // the event step of every loop pass
    void BeginRecording(bool running);
    void SetControlsEnabled(bool enabled);

    bool QuitAfterLoop = false;
    bool CloseAfterLoop = false;
    bool WindowGone = false;  // destroyed from outside: nothing may draw on it any more
    std::unique_ptr<DestroyWatch> DestroyedWatch;
    std::unique_ptr<ScenarioPacer> Player;
    ScenarioRecorder* Recorder = nullptr;
    bool Recording = false;  // Recorder has begun and takes every input
    std::string RecordingHeader;
};

extern TfrmMain* frmMain;
