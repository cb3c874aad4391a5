// The browser's side of the simulator: the page's script calls these routines for
// its buttons, keys, sliders, check box and timers, and shows the picture and the
// lamp they leave. The instrument itself runs unchanged beneath them.
#include "web/web_host.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>

#include "graphics/lcd.h"
#include "qtr5_version.h"
#include "host/simulation.h"
#include "scenario/recorder.h"

ScenarioRecorder* PageRecorder;
bool ScenarioPlaying;

namespace {

std::optional<InstrumentSession> Session;
// The LCD in the panel's colours, four bytes a pixel as a canvas takes it.
uint8_t Picture[LcdWidth * LcdHeight * 4];

}  // namespace

void ConvertPicture() {
    for (int i = 0; i < LcdWidth * LcdHeight; ++i) {
        const uint8_t index = LcdBuffer[i];
        // Indices past the palette have no colour of their own: they show black.
        const LcdColour c = index < LcdPaletteSize ? LcdPalette[index] : LcdColour{0, 0, 0};
        uint8_t* p = Picture + 4 * i;
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
    }
}

InstrumentSession& PageSession() { return *Session; }

void FreshPageSession() {
    Session.reset();  // one session at a time
    Session.emplace();
    // Every pass leaves its picture for the canvas; events reach the page between
    // animation frames, that is between passes.
    SimulationHost.PresentLcd = ConvertPicture;
    ConvertPicture();
}

// The page has loaded: the program starts, with the run screen installed before the first "On".
int main() {
    FreshPageSession();
    return 0;
}

extern "C" {

// "On": the power-on sequence; the page then runs one pass per animation frame.
// Pressed while running, it only powers on again and the passes carry on.
EMSCRIPTEN_KEEPALIVE void WebPowerOn() {
    if (ScenarioPlaying) return;
    Session->SwitchOn();
    if (PageRecorder) PageRecorder->On();
}

// "Off" and its like: the next pass is not run and the last picture stays.
EMSCRIPTEN_KEEPALIVE void WebStop() {
    if (ScenarioPlaying) return;
    Session->SwitchOff();
    if (PageRecorder) PageRecorder->Off();
}

// One pass of the page's own loop; 0 when the instrument is off or a scenario plays.
EMSCRIPTEN_KEEPALIVE int WebPass() {
    if (ScenarioPlaying || !Session->Pass()) return 0;
    if (PageRecorder) PageRecorder->Pass();
    return 1;
}

EMSCRIPTEN_KEEPALIVE void WebClockStep() {
    if (ScenarioPlaying) return;
    Session->ClockEvent();
    if (PageRecorder) PageRecorder->Clock();
}

EMSCRIPTEN_KEEPALIVE void WebKey(int key) {
    if (ScenarioPlaying || key < 1 || key > 5) return;
    if (PageRecorder) PageRecorder->Click(uint8_t(key), Session->Running());
    Session->Click(uint8_t(key));
}

// A slider moved (channel 1 or 2, position 1..100000): its input takes the position at once.
EMSCRIPTEN_KEEPALIVE void WebSlider(int channel, int position) {
    if (ScenarioPlaying || channel < 1 || channel > 2 || position < 1 || position > 100000) return;
    // A value entered as it stands (Enter, then the field's change) is no step of its own.
    const bool moved = Session->Slider(channel) != position;
    Session->SetSlider(channel, position);
    if (PageRecorder && moved) PageRecorder->Slider(channel, position);
}

EMSCRIPTEN_KEEPALIVE void WebZavo(int checked) {
    if (ScenarioPlaying) return;
    Session->SetZavoBox(checked != 0);
    if (PageRecorder) PageRecorder->Zavo(checked != 0);
}

EMSCRIPTEN_KEEPALIVE int WebLampBright() { return Session->LampBright() ? 1 : 0; }

// What a playing scenario did to the inputs, for the page's controls to follow.
EMSCRIPTEN_KEEPALIVE int WebRunning() { return Session->Running() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int WebSliderPosition(int channel) { return Session->Slider(channel); }
EMSCRIPTEN_KEEPALIVE int WebZavoBox() { return Session->ZavoBox() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const uint8_t* WebPicture() { return Picture; }

EMSCRIPTEN_KEEPALIVE const char* WebVersion() { return QTR5_VERSION; }

}  // extern "C"
