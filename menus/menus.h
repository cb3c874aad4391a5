// Setup menus: the shared framework and every setup and digit-entry screen.
#pragma once
#include <cstdint>

// Framework.
void DrawScreenTitle(const char* line1, const char* line2);
void DrawKnobIcon();
enum : uint8_t { SoftKeyNone = 0, SoftKeyExit = 1, SoftKeyBack = 2, SoftKeyDone = 3 };
void DrawSoftKeys(uint8_t kind);
void DrawNoYesKeys();
void DrawMenuRow(int8_t row, const char* label, const char* value);
void DrawLabelEditRow(int8_t row, const char* label, const char* text);
void DrawMenuLine(int8_t row, const char* text, uint8_t colour);
void DrawScrollBar(uint8_t cursor, uint8_t count);
void DrawStepLabel(uint8_t item);
void DrawTenthsStepLabel(uint8_t item);
// MenuTop for the cursor: the list scrolls once the cursor passes the fifth row.
void ScrollMenuToCursor();
void EnterMenuScreen(uint8_t cursor);
void ReturnToRunScreen();

// Editing rules shared by every setup screen. "up" is knob "+", otherwise knob "-".
// Numeric: add or subtract EditStep; a would-be value beyond a bound wraps to the far bound.
int32_t EditNumeric(int32_t value, bool up, int32_t low, int32_t high);
uint8_t EditToggle(uint8_t value);                      // 0 becomes 1, anything else 0
uint8_t EditEnumeration(uint8_t value, bool up, uint8_t last);  // 0..last, wrapping
char EditLabelCharacter(char c, bool up);               // printable 32..126, wrapping
void CycleEditStep();                                   // 1, 10, 100, 1000, then 1 again

// Main menu, misc setup and information screens.
void MainMenuScreen();
void MiscSetupScreen();
void BacklightScreen();
void SecuritySetupScreen();
void InfoScreen();
void DefaultSettingsScreen();

// RPM channel setup.
void RpmSetupScreen();
void Channel1SetupScreen();
void Channel2SetupScreen();
void EditChannel1Field(uint8_t fieldId, uint8_t item);
void EditChannel2Field(uint8_t fieldId, uint8_t item);

// Timers setup.
void TimersSetupScreen();

// Digit-entry screens.
constexpr uint16_t MasterCode = 8302;
void ClearCodeDigits();      // EntryDigits[0..3] := 0, the start of every code entry
void FillHobbsTimeDigits();  // EntryDigits[0..5] from the Hobbs meter, for SetHobbsTimeScreen
void SecurityCodeScreen();
void CurrentSecurityCodeScreen();
void NewSecurityCodeScreen();
void ConfirmSecurityCodeScreen();
void EnterHobbsCodeScreen();
void SetHobbsTimeScreen();
void CurrentHobbsCodeScreen();
void NewHobbsCodeScreen();
void ConfirmHobbsCodeScreen();
void SetMaintTimeScreen();
void CodeMessageScreen();
