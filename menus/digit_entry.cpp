// Transitional: until these screens are built, opening them leaves the run screen current.
#include "instrument/state.h"
#include "menus/menus.h"
#include "screens/screens.h"

void SecurityCodeScreen() { ScreenHandler = RunScreen; }
void CurrentSecurityCodeScreen() { ScreenHandler = RunScreen; }
void NewSecurityCodeScreen() { ScreenHandler = RunScreen; }
void ConfirmSecurityCodeScreen() { ScreenHandler = RunScreen; }
void EnterHobbsCodeScreen() { ScreenHandler = RunScreen; }
void SetHobbsTimeScreen() { ScreenHandler = RunScreen; }
void CurrentHobbsCodeScreen() { ScreenHandler = RunScreen; }
void NewHobbsCodeScreen() { ScreenHandler = RunScreen; }
void ConfirmHobbsCodeScreen() { ScreenHandler = RunScreen; }
void SetMaintTimeScreen() { ScreenHandler = RunScreen; }
void CodeMessageScreen() { ScreenHandler = RunScreen; }
