// The window's load: the state that every session starts from.
#pragma once

#include "sheet/WindowState.h"

namespace png {

// The whole of the window's load (the handler LoadWindow): the roll threshold 60, shown in its
// label, and the roster set to its header. Draws nothing.
void StartSession(WindowState& state);

}  // namespace png
