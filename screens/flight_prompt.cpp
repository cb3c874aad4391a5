// Transitional: until these screens are built, opening them leaves the run screen current.
#include "instrument/state.h"
#include "screens/screens.h"

void FlightPromptScreen() { ScreenHandler = RunScreen; }
void DoneScreen() { ScreenHandler = RunScreen; }
