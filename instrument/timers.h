// Flight timer, Hobbs meter and maintenance countdown, stepped once per clock tick.
#pragma once

void TimerStep();
