// The simulator's power-on sequence, the loop pass and the clock step, kept free
// of any window system so the order of a pass can be run and checked anywhere.
// The window supplies the few steps that need it through SimulationHost.
#pragma once
#include <cstdint>

struct SimulationHostHooks {
    void (*SetAlarmLamp)(bool bright);  // bright red or dark red
    bool (*ZavoBoxChecked)();
    void (*ApplySliders)();   // as if both sliders had just moved
    void (*PresentLcd)();     // render the buffer and swap
    void (*DeliverEvents)();  // the only place handlers run while the loop runs
};
extern SimulationHostHooks SimulationHost;

extern uint8_t LoopRunning;

void PowerOnSequence();  // steps 1..9 of "&On", without the loop
void LoopPass();
void RunLoop();  // passes until StopRequested
// "&On": power on and run the loop until StopRequested. Pressed while the loop
// runs, it powers on again inside the running loop instead of nesting a second one.
void SwitchOn();
void ClockStep();  // one event of the 100 ms timer
// A front-panel key click: stored only while no key is pending, since there is no queue.
void FrontPanelKey(uint8_t key);
