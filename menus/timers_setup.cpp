// Transitional: until this screen is built, opening it leaves the run screen current.
#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"

void TimersSetupScreen() { ScreenHandler = RunScreen; }
