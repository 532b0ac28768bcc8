// Everything the engine holds: the sheet, its form variables, the control states and the roster.
#pragma once

#include <cstdint>
#include <string>

#include "sheet/CharacterSheet.h"
#include "sheet/ControlStates.h"
#include "sheet/Conversions.h"

namespace png {

struct WindowState {
    CharacterSheet sheet;
    FormVariables vars;
    ControlStates controls;
    std::string roster;   // rows separated by CR LF
    Conversions convert;  // the user's decimal separator
};

// Everything that taking a click on the sheet back restores: the figures, the form variables,
// the control states and the random source's place. The roster is not part of it: it has its
// own undo, in the roster box.
struct SheetSnapshot {
    CharacterSheet sheet;
    FormVariables vars;
    ControlStates controls;
    std::uint64_t random_place = 0;

    bool operator==(const SheetSnapshot&) const = default;
};

}  // namespace png
