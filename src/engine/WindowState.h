// Everything the engine holds: the sheet with its form variables, the control states and the
// roster, as plain values that copy whole.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ControlStates.h"
#include "sheet/SheetState.h"

namespace png {

// Everything the window shows but the roster: the sheet, its variables and the states of the
// controls that the rules switch.
struct ShownState : SheetState {
    ControlStates controls;

    bool operator==(const ShownState&) const = default;
};

struct WindowState : ShownState {
    std::string roster;  // rows separated by CR LF
};

// What taking a click on the sheet back restores: everything shown but the roster, and the random
// source's place, so that the same clicks made again draw the same values. The roster has its own
// undo, in the roster box.
struct SheetSnapshot : ShownState {
    std::uint64_t random_place = 0;

    bool operator==(const SheetSnapshot&) const = default;
};

}  // namespace png
