// The race step: a race choice resets the sheet, lists the professions open to the race, rolls
// the stats and applies the race's row.
#pragma once

#include <string>

#include "sheet/GeneratorState.h"
#include "sheet/RandomSource.h"

namespace png {

// Runs the whole race choice for `name`: resets the sheet, switches the controls (level buttons
// and profession list enabled, the 19 option buttons disabled), fills the profession list, then
// RollStats and ApplyRaceRow. Draws: the stat rolls, then exactly one draw for the spell list.
void ChooseRace(GeneratorState& g, RandomSource& random, const std::string& name);

// Rolls Stat 0..6 and writes StatBonus 0..5 from the bonus table, re-rolling stats below the
// roll threshold and applying the three elf rules. Draws one value per roll.
void RollStats(GeneratorState& g, RandomSource& random, const std::string& race_name);

// The bonus of a stat value, by the eight ordered tests: 0 (74 or less) to 35 (102 or more).
int StatBonusFor(double stat_value);

// Applies the race's row: codes, weapon stats, bonus changes, starting figures, secondary
// skills, spell-list chance (one draw, always taken) and background points. A name without a
// row changes nothing and draws nothing.
void ApplyRaceRow(GeneratorState& g, RandomSource& random, const std::string& race_name);

}  // namespace png
