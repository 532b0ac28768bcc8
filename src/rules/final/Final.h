// The final figures: skill totals, late race adjustments, weapon captions, background options.
#pragma once

#include "sheet/WindowState.h"

namespace png {

// Adds the stat bonuses and armour penalties into the figures (rounded reads, whole writes) and
// multiplies the power points by the level.
void ApplySkillTotals(WindowState& state);

// Applies the late adjustments of the race selected in the race list.
void ApplyLateRaceAdjustments(WindowState& state);

// Names in each weapon row's caption the stat that feeds that weapon.
void SetWeaponCaptions(WindowState& state);

// The whole of a click on option button `index` (the handler TakeBackgroundOption): disables the
// button (and every button when this is the last point), spends one background point and applies
// the option's effect. `index` is 0 to 18 and its button enabled: the handler checks both.
void SpendBackgroundPoint(WindowState& state, int index);

}  // namespace png
