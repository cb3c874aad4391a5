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
void EnterMenuScreen(uint8_t cursor);
void ReturnToRunScreen();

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
