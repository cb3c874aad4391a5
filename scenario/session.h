// The instrument as the window runs it, without a window: sliders, the ZAVO box,
// front-panel clicks, loop passes and the 100 ms clock, all on a simulated clock.
#pragma once
#include <cstdint>

class InstrumentSession {
  public:
    // The program as just started: all state zero, the run screen installed, the lamp
    // bright red, both sliders at 1 and the box unchecked. Only one session exists at a time.
    InstrumentSession();
    ~InstrumentSession();
    InstrumentSession(const InstrumentSession&) = delete;
    InstrumentSession& operator=(const InstrumentSession&) = delete;

    void SwitchOn();   // "&On": the power-on sequence; pressed while running, it powers on again
    void SwitchOff();  // "&Off"
    void SetSlider(int channel, int32_t value);  // 1 or 2, as the slider's change handler does
    void SetZavoBox(bool checked) { zavoBox_ = checked; }
    void Click(uint8_t key);  // a front-panel click: stored only while no key is pending
    // One loop pass when running; returns false when the instrument is off and nothing ran.
    bool Pass();
    void ClockEvent();  // one event of the 100 ms timer; runs also while off

    bool Running() const { return running_; }
    bool LampBright() const { return lampBright_; }
    int32_t Slider(int channel) const { return channel == 1 ? slider1_ : slider2_; }
    bool ZavoBox() const { return zavoBox_; }
    uint64_t PassCount() const { return passes_; }

  private:
    static InstrumentSession* current_;
    bool running_ = false;
    bool lampBright_ = true;
    bool zavoBox_ = false;
    int32_t slider1_ = 1, slider2_ = 1;
    uint64_t passes_ = 0;
};
