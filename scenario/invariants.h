// Properties the instrument keeps after every loop pass, whatever the user does:
// the scenario runner's --check and the fuzz target test them after each pass.
#pragma once
#include <cstddef>

// The name of the first broken invariant, or nullptr when all hold.
const char* BrokenInvariant();

// The known screen routines by name; nullptr for a routine that is not a screen.
using ScreenRoutinePointer = void (*)();
const char* ScreenName(ScreenRoutinePointer screen);
// The name of the index-th known screen; nullptr past the last.
const char* KnownScreenName(size_t index);
// The routine with this name (letters compared without case), or nullptr.
ScreenRoutinePointer ScreenNamed(const char* name);
