// The roster text: a header row and one tab-separated row per character, rows joined by CR LF.
#pragma once

#include <string>

#include "sheet/GeneratorState.h"

namespace png {

// The header row, ending with CR LF.
const std::string& RosterHeader();

// Sets the roster text to the header row alone.
void ResetRoster(GeneratorState& g);

// Hides the reset button, chooses the armour column (sets ArmourCode), and appends CR LF and the
// character's row to the roster text, keeping everything before it as it stands.
void AppendRosterRow(GeneratorState& g);

}  // namespace png
