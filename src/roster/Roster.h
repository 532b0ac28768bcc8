// The roster text: a header row and one tab-separated row per character, rows joined by CR LF.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sheet/CharacterSheet.h"
#include "sheet/SheetState.h"

namespace png {

// What a character row's cells are written from.
struct CharacterRowSource {
    const SheetState& state;
    bool has_profession;  // a profession is selected in the profession list
    ArmourIndex armour;   // the armour whose manoeuvre the row shows
};

// A column of the roster: its cell in the header row (blanks included), what it holds in the game
// master's words (its line in the roster box's legend), and how a character row writes its cell.
struct RosterColumn {
    std::string_view Header;
    std::string_view Holds;
    void (*Write)(std::string& out, const CharacterRowSource& row);
};

// The roster's columns, left to right: the header row and every character row are made of them.
std::span<const RosterColumn> RosterColumns();

// The header row: the columns' header cells between TABs, ending with CR LF.
const std::string& RosterHeader();

// Whether `roster` holds anything that is not part of the header row: a character row or a hand
// edit. The header alone, a leading part of it and the empty text hold nothing to lose.
bool RosterHoldsMoreThanHeader(std::string_view roster);

// Sets `roster` to the header row alone.
void SetRosterToHeader(std::string& roster);

// The roster's code of `armour`: "NA", "CG", "CR", "CM" or "CP".
std::string_view ArmourCode(ArmourIndex armour);

// Appends CR LF and the character's row, with the manoeuvre of `armour`, to `roster`, keeping
// everything before it as it stands. Each figure is copied as the sheet holds it; the profession's
// code only when `has_profession` (a profession is selected in the profession list).
void AppendCharacterRow(std::string& roster, const SheetState& state, bool has_profession,
                        ArmourIndex armour);

}  // namespace png
