// The roster text: a header row and one tab-separated row per character, rows joined by CR LF.
#pragma once

#include <string>
#include <string_view>

#include "sheet/WindowState.h"

namespace png {

// The header row, ending with CR LF.
const std::string& RosterHeader();

// Whether `roster` holds anything that is not part of the header row: a character row or a hand
// edit. The header alone, a leading part of it and the empty text hold nothing to lose.
bool RosterHoldsMoreThanHeader(std::string_view roster);

// Sets the roster text to the header row alone.
void ResetRoster(WindowState& state);

// The whole of "Inserisci" (the handler AppendRosterRow): hides the reset button, chooses the
// armour column (sets ArmourCode), and appends CR LF and the character's row to the roster text,
// keeping everything before it as it stands.
void InsertCharacter(WindowState& state);

// A move over the hot area (the handler RevealResetButton): the reset button shows.
void ShowResetButton(WindowState& state);

// "<<   Reset" (the handler PressResetButton): the roster back to its header, then the button
// hides.
void ClearRoster(WindowState& state);

}  // namespace png
