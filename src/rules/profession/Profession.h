// The profession step: the profession recorded, the controls switched, and the profession's block
// that develops the character at its level.
#pragma once

#include <cstdint>

#include "rules/profession/ProfessionTables.h"
#include "sheet/RandomSource.h"
#include "sheet/WindowState.h"

namespace png {

// Selects the profession in the profession list and records its code in ProfessionCode.
void RecordProfession(WindowState& state, ProfessionIndex profession);

// Freezes the choice made: disables the level buttons and the profession list and enables the 19
// option buttons.
void OpenBackgroundOptions(ControlStates& controls);

// The profession's own block at the sheet's level, before the totals: the prime stat raised to
// 90, the realm and the power points per level, the armour and skill development with the
// compression, the hit points, the level bonuses and the spell lists. Draws the hit-point dice,
// then for "Ranger" and "Bardo" the Level + 1 spell-list trials.
void DevelopProfession(WindowState& state, RandomSource& random, ProfessionIndex profession);

// The armour whose manoeuvre the character's roster row shows: the heaviest worth wearing by the
// profession selected in the profession list, weighed on the sheet's manoeuvre figures.
ArmourIndex ChooseRosterArmour(const WindowState& state);

}  // namespace png
