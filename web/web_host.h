// What the page's two halves share: the instrument the person drives (web_host.cpp) and
// the recording and playing of scenarios (web_scenario.cpp).
#pragma once
#include "scenario/session.h"

class ScenarioRecorder;

// The instrument as the page runs it: the same session the scenario runner drives, so a
// recording replays there exactly.
InstrumentSession& PageSession();
// The program as just started, the picture and the lamp as when the page opened: where a
// scenario starts, as in the runner.
void FreshPageSession();
// The picture of the LCD buffer in the panel's colours, for the canvas.
void ConvertPicture();

// Set while the person's session is recorded: each of their inputs, each loop pass and each
// event of the page's clock is written down as it reaches the instrument.
extern ScenarioRecorder* PageRecorder;
// While a scenario plays it is the instrument's only input: the person's inputs and the
// page's own loop and clock wait until it hands over.
extern bool ScenarioPlaying;
