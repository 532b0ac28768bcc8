// The profession step: the profession is recorded, the controls switched, the prime stat raised,
// and the profession's block develops realm, power points, skills, hit points, level bonuses
// and spell lists.
#pragma once

#include <string>

#include "sheet/GeneratorState.h"
#include "sheet/RandomSource.h"

namespace png {

// Runs ChooseProfession's own steps and the profession's block, but not the totals that follow
// (ApplySkillTotals, ApplyLateRaceAdjustments, SetWeaponCaptions). Draws: the hit-point dice,
// then for "Ranger" and "Bardo" the Level + 1 spell-list trials. A name that is not one of the
// six professions changes nothing and draws nothing.
void ChooseProfession(GeneratorState& g, RandomSource& random, const std::string& name);

}  // namespace png
