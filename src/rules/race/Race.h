// The race step: a race choice resets the sheet, lists the professions open to the race, rolls
// the stats and applies the race's row.
#pragma once

#include <cstdint>
#include <string>

#include "rules/race/RaceTable.h"
#include "sheet/RandomSource.h"
#include "sheet/SheetState.h"

namespace png {

// The roll threshold: 60 when the window loads, then clicked through the even values from 20 to
// 102.
inline constexpr std::int16_t kStartRollThreshold = 60;
inline constexpr std::int16_t kLowestRollThreshold = 20;
inline constexpr std::int16_t kHighestRollThreshold = 102;
inline constexpr std::int16_t kRollThresholdStep = 2;

// A stat's roll: from 1 to kHighestStatRoll, except "AS", whose highest roll shows as
// kHighestAppearance.
inline constexpr int kHighestStatRoll = 102;
inline constexpr int kHighestAppearance = 101;

// Clears what the previous character's profession left that the race row does not write again:
// the realm's name, the secondary skills' names and figures, Special 0 to 2, MagicalSkill 2, the
// power points, and the weapon captions, which go back to "Arma 1°" and "Arma 2°". Draws nothing.
void ClearProfessionFigures(SheetState& state);

// Rolls Stat 0..6, each Int(r * kHighestStatRoll) + 1, and writes StatBonus 0..5 from the bonus
// table. A stat among "FR" to "PR" below the roll threshold is rolled again; "AS" is never rolled
// again, and a 102 shows as 101. For a race with an elf rule (PresenceLimit above 0) "AG" to "PR"
// are rolled again while too many of "FR" to "IT" stand above "PR". Draws one value per roll, as
// many as these rules take.
void RollStats(SheetState& state, RandomSource& random, const RaceRow& row);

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
void ApplyRaceRow(SheetState& state, RandomSource& random, const RaceRow& row);

}  // namespace png
