// Transitional: the run screen proper replaces this.
#include "instrument/state.h"
#include "screens/screens.h"

void RunScreen() { PendingKey = KeyNone; }
