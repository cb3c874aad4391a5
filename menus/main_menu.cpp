// Transitional: until these screens are built, opening them leaves the run screen current.
#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"

void MainMenuScreen() { ScreenHandler = RunScreen; }
void MiscSetupScreen() { ScreenHandler = RunScreen; }
void BacklightScreen() { ScreenHandler = RunScreen; }
void SecuritySetupScreen() { ScreenHandler = RunScreen; }
void InfoScreen() { ScreenHandler = RunScreen; }
void DefaultSettingsScreen() { ScreenHandler = RunScreen; }
