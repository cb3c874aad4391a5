#include "host/pcmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <iostream>

#include "host/destroy_watch.h"
#include "host/face_picture.h"
#include "host/input_slider.h"
#include "host/key_repeat.h"
#include "host/panel_widgets.h"
#include "host/scenario_pacer.h"
#include "host/simulation.h"
#include "instrument/state.h"
#include "scenario/recorder.h"

TfrmMain* frmMain;

namespace {

const QColor LampBright(255, 0, 0);
const QColor LampDark(128, 0, 0);

QFont ControlFont() {
    QFont font;
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans"});
    font.setPixelSize(11);
    return font;
}

template <typename Control>
Control* Place(Control* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
    return control;
}

QLabel* PlaceLabel(QWidget* parent, int left, int top, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QPushButton* PlaceButton(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    return Place(new QPushButton(caption, parent), left, top, width, height);
}

InputSlider* PlaceSlider(QWidget* parent, int left, int top) {
    auto* slider = Place(new InputSlider(parent), left, top, 137, 17);
    slider->setRange(1, 100000);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setValue(1);
    slider->setFocusPolicy(Qt::StrongFocus);
    return slider;
}

void SetLabelNumber(QLabel* label, int value) {
    label->setText(QString::number(value));
    label->adjustSize();
}

}  // namespace

TfrmMain::TfrmMain() {
    frmMain = this;
    setWindowTitle("Tuvo QTR-5 Simulator");
    // Fixed border with the system menu and close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(ControlFont());
    BuildControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CentreOnScreen();

    SimulationHost.SetAlarmLamp = [](bool bright) { frmMain->Shape1->SetBrushColor(bright ? LampBright : LampDark); };
    SimulationHost.ZavoBoxChecked = [] { return frmMain->CheckBox1->isChecked(); };
    SimulationHost.ApplySliders = [] {
        frmMain->ScrollBar29Change();
        frmMain->ScrollBar30Change();
    };
    SimulationHost.PresentLcd = [] {
        frmMain->RenderLcd();
        frmMain->SwapLcdBuffers();
    };
    SimulationHost.DeliverEvents = [] { frmMain->PassEnded(); };

    FormCreate();
    // Keys typed anywhere in the window reach the front panel first (see eventFilter).
    QCoreApplication::instance()->installEventFilter(this);
    DestroyedWatch = std::make_unique<DestroyWatch>(winId(), [] { frmMain->WindowDestroyed(); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
    Timer1->start();
}

TfrmMain::~TfrmMain() {
    FormDestroy();
    SimulationHost = {};
    if (frmMain == this) frmMain = nullptr;
}

void TfrmMain::BuildControls() {
    ClientArea = new QWidget(this);
    ClientArea->setFixedSize(503, 329);
    setCentralWidget(ClientArea);
    QWidget* c = ClientArea;

    // Created back to front: the face first, the clickable areas over it.
    Image1 = Place(new QLabel(c), 0, 0, 241, 249);
    Image1->setPixmap(DrawFacePicture(Image1->size(), devicePixelRatioF()));

    Panel1 = Place(new QWidget(c), 40, 57, 163, 129);
    Panel1->setAutoFillBackground(true);
    QPalette black = Panel1->palette();
    black.setColor(QPalette::Window, Qt::black);
    Panel1->setPalette(black);

    Image2 = Place(new ClickArea(c), 52, 192, 33, 33);
    Image8 = Place(new ClickArea(c), 100, 196, 41, 41);
    Image3 = Place(new ClickArea(c), 154, 192, 33, 33);
    connect(Image2, &ClickArea::clicked, this, &TfrmMain::Image2Click);
    connect(Image8, &ClickArea::clicked, this, &TfrmMain::Image8Click);
    connect(Image3, &ClickArea::clicked, this, &TfrmMain::Image3Click);
    connect(Image8, &ClickArea::turned, this, &TfrmMain::KnobTurned);

    QFont knobFont = font();
    knobFont.setPixelSize(16);
    knobFont.setBold(true);
    Button3 = PlaceButton(c, "+", 64, 232, 33, 25);
    Button4 = PlaceButton(c, "-", 144, 232, 33, 25);
    Button3->setFont(knobFont);
    Button4->setFont(knobFont);
    connect(Button3, &QPushButton::clicked, this, &TfrmMain::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TfrmMain::Button4Click);

    Shape1 = Place(new ShapeCircle(c, LampBright), 8, 264, 33, 33);

    Button1 = PlaceButton(c, "&On", 64, 272, 75, 25);
    Button2 = PlaceButton(c, "&Off", 160, 272, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TfrmMain::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmMain::Button2Click);

    Label55 = PlaceLabel(c, 256, 8, "RPM1:");
    Label57 = PlaceLabel(c, 304, 8, "0");  // "0" until the slider first reports
    InputSlider* slider29 = PlaceSlider(c, 352, 8);
    Label53 = PlaceLabel(c, 256, 32, "RPM2:");
    Label60 = PlaceLabel(c, 304, 32, "0");
    InputSlider* slider30 = PlaceSlider(c, 352, 32);
    ScrollBar29 = slider29;
    ScrollBar30 = slider30;
    connect(ScrollBar29, &QScrollBar::valueChanged, this, &TfrmMain::ScrollBar29Change);
    connect(ScrollBar30, &QScrollBar::valueChanged, this, &TfrmMain::ScrollBar30Change);
    connect(ScrollBar29, &QScrollBar::valueChanged, this, [this](int value) {
        if (Recording) Recorder->Slider(1, value);
    });
    connect(ScrollBar30, &QScrollBar::valueChanged, this, [this](int value) {
        if (Recording) Recorder->Slider(2, value);
    });
    Entry57 = new ValueEntry(Label57, ScrollBar29);
    Entry60 = new ValueEntry(Label60, ScrollBar30);
    connect(slider29, &InputSlider::EntryRequested, Entry57, &ValueEntry::Open);
    connect(slider30, &InputSlider::EntryRequested, Entry60, &ValueEntry::Open);

    CheckBox1 = Place(new QCheckBox("ZAVO On/Off", c), 256, 72, 97, 17);
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool checked) {
        if (Recording) Recorder->Zavo(checked);
    });

    StatusBar1 = Place(new QStatusBar(c), 0, 310, 503, 19);
    StatusBar1->setSizeGripEnabled(false);  // the window has a fixed size
    StatusBar1->setStyleSheet("QStatusBar { border-top: 1px solid palette(mid); }");

    File1 = menuBar()->addMenu("&File");
    Exit1 = File1->addAction("&Exit");
    connect(Exit1, &QAction::triggered, this, &TfrmMain::Exit1Click);

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    // The LCD panel comes next but takes no focus, so Tab passes over it.
    setTabOrder(Button4, ScrollBar30);
    setTabOrder(ScrollBar30, ScrollBar29);
    setTabOrder(ScrollBar29, CheckBox1);
}

void TfrmMain::CentreOnScreen() {
    const QRect available = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    move(available.center() - rect().center());
}

void TfrmMain::Button1Click() {
    if (Recording) Recorder->On();
    PowerOnSequence();
    if (LoopRunning) return;  // "&On" pressed inside the running loop: that loop carries on
    RunSimulation();
}

void TfrmMain::RunSimulation() {
    RunLoop();
    // "&Exit" or a close while the loop ran: the window outlived the loop, now end.
    if (QuitAfterLoop) {
        QuitAfterLoop = false;
        QCoreApplication::quit();
    }
    if (CloseAfterLoop) {
        CloseAfterLoop = false;
        close();
    }
}

void TfrmMain::Button2Click() {
    if (Recording) Recorder->Off();
    StopRequested = 1;
}

void TfrmMain::Exit1Click() { RequestProgramEnd(); }

void TfrmMain::RequestProgramEnd() {
    if (Player) Player->Stop();
    StopRequested = 1;
    if (LoopRunning)
        QuitAfterLoop = true;
    else
        QCoreApplication::quit();
}

void TfrmMain::WindowDestroyed() {
    // Gone without a close request: end as "&Exit" does, drawing nothing more.
    WindowGone = true;
    RequestProgramEnd();
}

void TfrmMain::closeEvent(QCloseEvent* event) {  // FormClose
    if (Player) Player->Stop();
    StopRequested = 1;
    if (LoopRunning) {
        // Closing now would tear the panel's surface away under the running loop.
        CloseAfterLoop = true;
        event->ignore();
        return;
    }
    event->accept();
}

void TfrmMain::Timer1Timer() {
    if (Recording) Recorder->Clock();
    ClockStep();
}

void TfrmMain::PassEnded() {
    if (Recording) Recorder->Pass();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (Player) Player->PassEnded();
}

bool TfrmMain::KeysStayWith(const QWidget* focus) const {
    // Typing into a slider or a value entry, or moving through the menu bar.
    return focus == ScrollBar29 || focus == ScrollBar30 || focus == Entry57 || focus == Entry60 ||
           focus == menuBar();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) NoteKeyRelease(static_cast<QKeyEvent*>(event));
    // Only this window's key presses; a popup menu or a message box has its own window.
    if (event->type() == QEvent::KeyPress && !KeysStayWith(focusWidget())) {
        const bool ours = watched == LcdWindow || (watched->isWidgetType() &&
                                                   static_cast<QWidget*>(watched)->window() == this);
        if (ours && FrontPanelKeyPress(static_cast<QKeyEvent*>(event))) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmMain::FrontPanelKeyPress(const QKeyEvent* event) {
    // With Ctrl, Alt or Meta a key belongs to the toolkit ("&On" is Alt+O).
    if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
    uint8_t key;
    switch (event->key()) {
        case Qt::Key_F1: key = KeyLeft; break;
        case Qt::Key_F2: key = KeyRight; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: key = KeyPush; break;
        case Qt::Key_Plus:
        case Qt::Key_Up: key = KeyPlus; break;
        case Qt::Key_Minus:
        case Qt::Key_Down: key = KeyMinus; break;
        default: return false;
    }
    // A key held down is one press, as the instrument's own keys are: the window system's
    // repeats of F1, F2 and Enter are swallowed. Held "+", "-" and the arrows turn the knob
    // on, the way a held arrow key scrolls.
    if (KeyRepeats(event) && key != KeyPlus && key != KeyMinus) return true;
    if (Player && Player->Playing()) return true;  // the panel is the scenario's until it ends
    ShowKeyPressed(key);
    PanelKey(key);
    return true;
}

void TfrmMain::ShowKeyPressed(uint8_t key) {
    switch (key) {
        case KeyLeft: Image2->ShowPressed(); break;
        case KeyRight: Image3->ShowPressed(); break;
        case KeyPush: Image8->ShowPressed(); break;
        case KeyPlus: ShowPressedBriefly(Button3); break;
        case KeyMinus: ShowPressedBriefly(Button4); break;
    }
}

void TfrmMain::KnobTurned(int notches) {
    // One step a notch, each offered to the front panel like a click of "+" or "-".
    for (; notches > 0; --notches) {
        ShowPressedBriefly(Button3);
        Button3Click();
    }
    for (; notches < 0; ++notches) {
        ShowPressedBriefly(Button4);
        Button4Click();
    }
}

void TfrmMain::Image2Click() { PanelKey(KeyLeft); }
void TfrmMain::Image3Click() { PanelKey(KeyRight); }
void TfrmMain::Image8Click() { PanelKey(KeyPush); }
void TfrmMain::Button3Click() { PanelKey(KeyPlus); }
void TfrmMain::Button4Click() { PanelKey(KeyMinus); }

void TfrmMain::PanelKey(uint8_t key) {
    // A click the one-key rule loses is recorded too: the replay loses it again.
    if (Recording) Recorder->Click(key, InstrumentRunning());
    FrontPanelKey(key);
}

bool TfrmMain::InstrumentRunning() const { return LoopRunning && !StopRequested; }

bool TfrmMain::LampIsBright() const { return Shape1->BrushColor() == LampBright; }

void TfrmMain::SetSlider(int channel, int32_t value) {
    QScrollBar* slider = channel == 1 ? ScrollBar29 : ScrollBar30;
    slider->setValue(value);
    // Also when it stood there already: the input takes the value, as with the runner's sliders.
    if (channel == 1)
        ScrollBar29Change();
    else
        ScrollBar30Change();
}

void TfrmMain::PlayScenario(const Scenario& scenario, double speed) {
    Player = std::make_unique<ScenarioPacer>(*this, scenario, speed);
    SetControlsEnabled(false);
    Timer1->stop();  // the scenario's clock events take its place until the hand-over
    StatusBar1->showMessage(QString("Playing %1").arg(QString::fromStdString(scenario.path)));
    QTimer::singleShot(0, Player.get(), &ScenarioPacer::Start);
}

void TfrmMain::SetControlsEnabled(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{Button1, Button2, Button3, Button4, Image2, Image3, Image8,
                                                            ScrollBar29, ScrollBar30, CheckBox1})
        control->setEnabled(enabled);
}

void TfrmMain::HandOver(bool on, const std::string& failure) {
    SetControlsEnabled(true);
    if (failure.empty()) {
        StatusBar1->showMessage("Scenario played: over to you");
    } else {
        StatusBar1->showMessage(QString::fromStdString(failure));
        std::cerr << failure << std::endl;
    }
    Timer1->start();
    if (Recorder) BeginRecording(on);
    if (on && !LoopRunning) RunSimulation();  // it ended after "on" but before any pass
}

bool TfrmMain::PlayFailed() const { return Player && Player->Failed(); }

void TfrmMain::RecordInto(ScenarioRecorder& recorder, const std::string& header) {
    Recorder = &recorder;
    RecordingHeader = header;
    if (!Player) BeginRecording(InstrumentRunning());
}

void TfrmMain::BeginRecording(bool running) {
    Recording = true;
    Recorder->Begin(RecordingHeader, running, ScrollBar29->value(), ScrollBar30->value(), CheckBox1->isChecked());
}

void TfrmMain::EndRecording() {
    if (!Recorder) return;
    if (!Recording) BeginRecording(Player->Running());  // the program ended while the scenario played
    Recorder->End(LampIsBright());
}

void TfrmMain::ScrollBar29Change() {
    SetLabelNumber(Label57, ScrollBar29->value());
    Rpm1Input = ScrollBar29->value();
}

void TfrmMain::ScrollBar30Change() {
    SetLabelNumber(Label60, ScrollBar30->value());
    Rpm2Input = ScrollBar30->value();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}
