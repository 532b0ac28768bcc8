// What the rules work on: the sheet, its form variables and the user's decimal separator.
#pragma once

#include "sheet/CharacterSheet.h"
#include "sheet/Conversions.h"

namespace png {

struct SheetState {
    CharacterSheet sheet;
    FormVariables vars;
    Conversions convert;  // the user's decimal separator

    bool operator==(const SheetState&) const = default;
};

}  // namespace png
