#include <cstdio>

#include "graphics/lcd.h"
#include "graphics/text.h"
#include "instrument/state.h"
#include "screens/screens.h"

namespace {

// The colon between flight hours and minutes blinks while the flight timer runs.
bool FlightColonShown() { return !(FlightTimerRunning == 1 && BlinkPhase == 1); }

// The Hobbs meter shows tenths of an hour; the hundredths are truncated.
void FormatHobbs(char* text, std::size_t size) {
    std::snprintf(text, size, "%u.%d", unsigned(HobbsHours), HobbsHundredths / 10);
}

// Hours, colon and minutes at fixed columns that do not move with the width of the hours.
void DrawFlightTime(int16_t hoursX, int16_t colonX, int16_t minutesX, int16_t y, uint8_t font) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", FlightHours);
    DrawString(hoursX, y, text, font, AlignLeft, ColWhite);
    if (FlightColonShown()) DrawString(colonX, y, ":", font, AlignLeft, ColWhite);
    std::snprintf(text, sizeof text, "%02d", FlightMinutes);
    DrawString(minutesX, y, text, font, AlignLeft, ColWhite);
}

}  // namespace

void DrawFlightTimeCorner() { DrawFlightTime(0, 12, 20, 0, FontSel10); }

void DrawHobbsCorner() {
    char text[12];
    FormatHobbs(text, sizeof text);
    DrawString(159, 0, text, FontSel10, AlignRight, ColWhite);
}

void TimersPage() {
    DrawString(80, 5, "TIMERS", FontSel9, AlignCentre, ColWhite);
    DrawHLine(0, 159, 25, ColWhite);
    DrawString(0, 40, "FLIGHT:", FontSel9, AlignLeft, ColGrey);
    DrawFlightTime(85, 95, 102, 40, FontSel9);
    DrawString(0, 60, "HOBBS:", FontSel9, AlignLeft, ColGrey);
    char text[12];
    FormatHobbs(text, sizeof text);
    DrawString(85, 60, text, FontSel9, AlignLeft, ColWhite);
    DrawString(0, 80, "MAINT:", FontSel9, AlignLeft, ColGrey);
    std::snprintf(text, sizeof text, "%dHrs", MaintHours);
    DrawString(85, 80, text, FontSel9, AlignLeft, ColWhite);
}
