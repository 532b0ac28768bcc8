// The race step: a race choice resets the sheet, lists the professions open to the race, rolls
// the stats and applies the race's row.
#pragma once

#include <string>

#include "rules/race/RaceTable.h"
#include "sheet/RandomSource.h"
#include "sheet/WindowState.h"

namespace png {

// The whole of a race choice (the handler ChooseRace) for the race of `row`: selects the race in
// the race list, resets the sheet, switches the controls (level buttons and profession list
// enabled, the 19 option buttons disabled), fills the profession list with no selection, then
// RollStats and ApplyRaceRow. Draws: the stat rolls, then exactly one draw for the spell list.
void StartCharacter(WindowState& state, RandomSource& random, const RaceRow& row);

// Rolls Stat 0..6, each Int(r * 102) + 1, and writes StatBonus 0..5 from the bonus table. A stat
// among "FR" to "PR" below the roll threshold is rolled again; "AS" is never rolled again, and a
// 102 shows as 101. For a race with an elf rule (PresenceLimit above 0) "AG" to "PR" are rolled
// again while too many of "FR" to "IT" stand above "PR". Draws one value per roll, as many as
// these rules take.
void RollStats(WindowState& state, RandomSource& random, const RaceRow& row);

// The bonus of a stat value, by the eight ordered tests: 0 (74 or less) to 35 (102 or more).
// Stats are whole; a fraction between 100 and 102 would meet no test and gives 0.
constexpr int StatBonusFor(double stat_value) {
    // Ordered tests, each later one that holds overriding the earlier ones.
    int bonus = 0;
    if (stat_value >= 102) bonus = 35;
    if (stat_value == 101) bonus = 30;
    if (stat_value == 100) bonus = 25;
    if (stat_value < 100) bonus = 20;
    if (stat_value < 98) bonus = 15;
    if (stat_value < 95) bonus = 10;
    if (stat_value < 90) bonus = 5;
    if (stat_value < 75) bonus = 0;
    return bonus;
}

// Applies the race's row: codes, weapon stats, bonus changes, starting figures, secondary
// skills, spell-list chance (one draw, always taken) and background points.
void ApplyRaceRow(WindowState& state, RandomSource& random, const RaceRow& row);

// The roll threshold as the window loads: 60, shown in the threshold label.
void ResetRollThreshold(WindowState& state);

// A click on the threshold label (the handler StepRollThreshold): the threshold rises by 2, from
// 102 back to 20, and the label shows it. Draws nothing.
void AdvanceRollThreshold(WindowState& state);

}  // namespace png
