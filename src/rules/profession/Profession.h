// The profession step: the profession recorded, and the profession's block that develops the
// character at its level.
#pragma once

#include <cstdint>
#include <optional>

#include "rules/profession/ProfessionTables.h"
#include "sheet/RandomSource.h"
#include "sheet/SheetState.h"

namespace png {

// Records the profession's code in ProfessionCode.
void RecordProfession(SheetState& state, ProfessionIndex profession);

// The profession's own block at the sheet's level, before the totals: the prime stat raised to
// 90, the realm and the power points per level, the armour and skill development with the
// compression, the hit points, the level bonuses and the spell lists. Draws the hit-point dice,
// then for "Ranger" and "Bardo" the Level + 1 spell-list trials.
void DevelopProfession(SheetState& state, RandomSource& random, ProfessionIndex profession);

// The armour whose manoeuvre the character's roster row shows: the heaviest worth wearing by
// `profession` (the one selected in the profession list, none before a profession is chosen),
// weighed on the sheet's manoeuvre figures.
ArmourIndex ChooseRosterArmour(const SheetState& state, std::optional<ProfessionIndex> profession);

}  // namespace png
