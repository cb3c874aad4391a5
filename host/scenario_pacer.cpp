#include "host/scenario_pacer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QScrollBar>
#include <iostream>

#include "host/pcmain.h"
#include "host/simulation.h"

namespace {
constexpr qint64 NominalClockInterval = 100'000'000;  // ns: the window's 100 ms timer
constexpr qint64 Millisecond = 1'000'000;
}  // namespace

ScenarioPacer::ScenarioPacer(TfrmMain& form, const Scenario& scenario, double speed)
    : Form(form), Player(scenario, *this), Pictures(scenario.path, false, "", std::cout),
      ClockInterval(qint64(double(NominalClockInterval) / speed)) {
    ClockWait.setSingleShot(true);
    ClockWait.setTimerType(Qt::PreciseTimer);
    // Inside a pass the waiting loop in Pump sees the timer run out; outside, nothing else would.
    connect(&ClockWait, &QTimer::timeout, this, [this] {
        if (!InPass) Pump();
    });
}

void ScenarioPacer::Start() {
    PlayingNow = true;
    Time.start();
    ClockDue = ClockInterval;  // as the window's timer: the first event one interval after the start
    Pump();
}

void ScenarioPacer::Stop() {
    PlayingNow = false;
    ClockWait.stop();
}

void ScenarioPacer::PassEnded() {
    if (!PlayingNow) return;
    Player.PassDone();
    InPass = true;
    Pump();
    InPass = false;
}

void ScenarioPacer::Pump() {
    while (PlayingNow) {
        switch (Player.Advance()) {
        case ScenarioPlayer::Need::Yield: break;
        case ScenarioPlayer::Need::Pass:
            if (InPass) return;  // the loop runs it next
            // "&On" has been carried out; its loop runs the passes, each ending in PassEnded.
            Form.RunSimulation();
            break;
        case ScenarioPlayer::Need::Clock: {
            const qint64 wait = ClockDue - Time.nsecsElapsed();
            if (wait < Millisecond) {
                DeliverClock();
                // Clock events due one after another, as at a high speed: the window still answers.
                if (++ClocksAtOnce % 4096 == 0) QCoreApplication::processEvents();
                break;
            }
            if (InPass && !On) return;  // "&Off": that loop ends first, the clock waits outside it
            ClockWait.start(int(wait / Millisecond));
            if (!InPass) return;  // the timer calls Pump
            // Between two passes, for as long as the scenario has it: no pass runs meanwhile.
            while (PlayingNow && ClockWait.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            break;
        }
        case ScenarioPlayer::Need::Finished:
        case ScenarioPlayer::Need::Failed: Finish(); return;
        }
    }
}

void ScenarioPacer::DeliverClock() {
    Pictures.NoteClock(Player.CurrentStep());
    ClockStep();
    Player.ClockDone();
    ClockDue = Time.nsecsElapsed() + ClockInterval;
}

void ScenarioPacer::Finish() {
    Stop();
    Form.HandOver(On, Player.Failure());
}

void ScenarioPacer::SwitchOn() {
    On = true;
    Pictures.Inputs().SwitchOn(Form.ScrollBar29->value(), Form.ScrollBar30->value(), Form.CheckBox1->isChecked());
    // The power-on sequence alone: the loop starts when the scenario first asks for a pass,
    // so that the steps before it come first, as in the runner.
    PowerOnSequence();
}

void ScenarioPacer::SwitchOff() {
    On = false;
    Form.Button2Click();
}

void ScenarioPacer::SetSlider(int channel, int32_t value) {
    Pictures.NoteSlider(channel, value, Player.CurrentStep());
    Form.SetSlider(channel, value);
}

void ScenarioPacer::SetZavoBox(bool checked) {
    Pictures.Inputs().Zavo(checked);
    Form.CheckBox1->setChecked(checked);
}

void ScenarioPacer::Click(uint8_t key) {
    Pictures.Inputs().Key(key);
    Form.ShowKeyPressed(key);
    Form.PanelKey(key);
}

bool ScenarioPacer::LampBright() const { return Form.LampIsBright(); }

bool ScenarioPacer::Picture(const Step& step, std::string& failure) { return Pictures.Do(step, failure); }

bool ScenarioPacer::Random(const Step&, std::string& failure) {
    failure = "expected no random session in the window (qtr5-scenario runs them), found random";
    return false;
}
