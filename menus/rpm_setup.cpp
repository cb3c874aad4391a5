// Transitional: until these screens are built, opening them leaves the run screen current.
#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"

void RpmSetupScreen() { ScreenHandler = RunScreen; }
void Channel1SetupScreen() { ScreenHandler = RunScreen; }
void Channel2SetupScreen() { ScreenHandler = RunScreen; }
