// Plays a scenario in the window for a person to watch: the shared player carries out the
// steps, the window's loop runs the passes it asks for and a timer paces its clock events
// at 100 ms divided by the speed. When the file ends, the window is handed over.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "scenario/picture_steps.h"
#include "scenario/player.h"

class TfrmMain;

class ScenarioPacer : public QObject, public ScenarioHost {
  public:
    ScenarioPacer(TfrmMain& form, const Scenario& scenario, double speed);

    void Start();  // from the event loop, once the window shows
    bool Playing() const { return PlayingNow; }
    bool Failed() const { return !Player.Failure().empty(); }
    // The loop has run a pass and delivered its events: the pass the player asked for.
    void PassEnded();
    void Stop();  // the program ends: play no further

    void SwitchOn() override;
    void SwitchOff() override;
    void SetSlider(int channel, int32_t value) override;
    void SetZavoBox(bool checked) override;
    void Click(uint8_t key) override;
    bool Running() const override { return On; }
    bool LampBright() const override;
    bool Picture(const Step& step, std::string& failure) override;
    void FrameDue(bool clockEvent) override { Pictures.FrameDue(clockEvent); }
    bool Random(const Step& step, std::string& failure) override;

  private:
    void Pump();  // steps until the player needs what only the loop or the clock can give
    void DeliverClock();
    void Finish();

    TfrmMain& Form;
    ScenarioPlayer Player;
    PictureSteps Pictures;
    qint64 ClockInterval;  // nanoseconds
    qint64 ClockDue = 0;   // when the next clock event may come, on Time
    QElapsedTimer Time;
    QTimer ClockWait;  // wakes the player for its next clock event
    uint32_t ClocksAtOnce = 0;
    bool PlayingNow = false;
    bool On = false;      // as the scenario left the instrument, whether or not its loop has started
    bool InPass = false;  // called from the loop's event step: the loop runs the next pass
};
