// The race step: a race choice resets the sheet, lists the professions open to the race, rolls
// the stats and applies the race's row.
#pragma once

#include <string>

#include "sheet/GeneratorState.h"
#include "sheet/RandomSource.h"

namespace png {

// Runs the whole race choice for `name`: resets the sheet, switches the controls (level buttons
// and profession list enabled, the 19 option buttons disabled), fills the profession list with
// no selection, then RollStats and ApplyRaceRow. Draws: the stat rolls, then exactly one draw for
// the spell list. `name` must be one of kRaceNames (asserted; otherwise nothing changes).
void ChooseRace(GeneratorState& g, RandomSource& random, const std::string& name);

// Rolls Stat 0..6, each Int(r * 102) + 1, and writes StatBonus 0..5 from the bonus table. A stat
// among "FR" to "PR" below the roll threshold is rolled again; "AS" is never rolled again, and a
// 102 shows as 101. For the three elf races "AG" to "PR" are rolled again while too many of "FR"
// to "IT" stand above "PR". Draws one value per roll, as many as these rules take.
void RollStats(GeneratorState& g, RandomSource& random, const std::string& race_name);

// The bonus of a stat value, by the eight ordered tests: 0 (74 or less) to 35 (102 or more).
// Stats are whole; a fraction between 100 and 102 would meet no test and gives 0.
int StatBonusFor(double stat_value);

// Applies the race's row: codes, weapon stats, bonus changes, starting figures, secondary
// skills, spell-list chance (one draw, always taken) and background points. A name without a
// row changes nothing and draws nothing.
void ApplyRaceRow(GeneratorState& g, RandomSource& random, const std::string& race_name);

}  // namespace png
