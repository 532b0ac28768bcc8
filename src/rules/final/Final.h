// The final figures: skill totals, late race adjustments, weapon captions, background options.
#pragma once

#include "sheet/GeneratorState.h"

namespace png {

// Adds the stat bonuses and armour penalties into the figures (rounded reads, whole writes) and
// multiplies the power points by the level.
void ApplySkillTotals(GeneratorState& g);

// Applies the late adjustments of the race selected in the race list.
void ApplyLateRaceAdjustments(GeneratorState& g);

// Names in each weapon row's caption the stat that feeds that weapon.
void SetWeaponCaptions(GeneratorState& g);

// Spends one background point on option `index` (0 to 18) and applies its effect. The caller
// checks that the option's button is enabled.
void TakeBackgroundOption(GeneratorState& g, int index);

}  // namespace png
