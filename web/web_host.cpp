// The browser's side of the simulator: the page's script calls these routines for
// its buttons, keys, sliders, check box and timers, and shows the picture and the
// lamp they leave. The instrument itself runs unchanged beneath them.
#include <emscripten/emscripten.h>

#include <cstdint>

#include "graphics/lcd.h"
#include "host/simulation.h"
#include "instrument/state.h"
#include "screens/screens.h"

namespace {

int32_t SliderPosition[2] = {1, 1};
bool ZavoChecked;
bool LampBright = true;  // the lamp is bright red before anything runs
// The LCD in the panel's colours, four bytes a pixel as a canvas takes it.
uint8_t Picture[LcdWidth * LcdHeight * 4];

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

}  // namespace

// The page has loaded: wire the loop's host steps, and install a screen before the first "On".
int main() {
    SimulationHost.SetAlarmLamp = [](bool bright) { LampBright = bright; };
    SimulationHost.ZavoBoxChecked = [] { return ZavoChecked; };
    SimulationHost.ApplySliders = [] {
        Rpm1Input = SliderPosition[0];
        Rpm2Input = SliderPosition[1];
    };
    SimulationHost.PresentLcd = ConvertPicture;
    // Events reach the page between animation frames, that is between passes.
    SimulationHost.DeliverEvents = nullptr;
    ScreenHandler = RunScreen;
    return 0;
}

extern "C" {

// "On": the power-on sequence; the page then runs one pass per animation frame.
// Pressed while running, it only powers on again and the passes carry on.
EMSCRIPTEN_KEEPALIVE void WebPowerOn() { PowerOnSequence(); }

// "Off" and its like: the next pass is not run and the last picture stays.
EMSCRIPTEN_KEEPALIVE void WebStop() { StopRequested = 1; }

// One pass, unless a stop was asked for; 0 when the loop has ended.
EMSCRIPTEN_KEEPALIVE int WebPass() {
    if (StopRequested) return 0;
    LoopPass();
    return 1;
}

EMSCRIPTEN_KEEPALIVE void WebClockStep() { ClockStep(); }

EMSCRIPTEN_KEEPALIVE void WebKey(int key) { FrontPanelKey(uint8_t(key)); }

// A slider moved (channel 1 or 2, position 1..100000): its input takes the position at once.
EMSCRIPTEN_KEEPALIVE void WebSlider(int channel, int position) {
    if (channel < 1 || channel > 2 || position < 1 || position > 100000) return;
    SliderPosition[channel - 1] = position;
    (channel == 1 ? Rpm1Input : Rpm2Input) = position;
}

EMSCRIPTEN_KEEPALIVE void WebZavo(int checked) { ZavoChecked = checked != 0; }

EMSCRIPTEN_KEEPALIVE int WebLampBright() { return LampBright ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const uint8_t* WebPicture() { return Picture; }

}  // extern "C"
