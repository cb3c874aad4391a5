// Turning the raw pulse rates into displayed RPM, percent, maxima and alarms.
#pragma once
#include <cstdint>

void UpdateRpmChannel(uint8_t channel);  // 1 or 2
void AcknowledgeAlarms();
// The alarm lamp is bright while some alarm stands and none is acknowledged.
bool AlarmLampBright();
