// Everything the engine holds: the sheet, its form variables, the control states and the roster.
#pragma once

#include <string>

#include "rules/ControlStates.h"
#include "sheet/CharacterSheet.h"
#include "sheet/Conversions.h"

namespace png {

struct GeneratorState {
    CharacterSheet sheet;
    FormVariables vars;
    ControlStates controls;
    std::string roster;  // rows separated by CR LF
    Conversions conv;    // the user's decimal separator
};

}  // namespace png
