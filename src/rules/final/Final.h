// The final figures: skill totals, late race adjustments, weapon captions, background options.
#pragma once

#include <optional>
#include <string_view>

#include "rules/profession/ProfessionTables.h"
#include "sheet/SheetState.h"

namespace png {

// Adds the stat bonuses and armour penalties into the figures (rounded reads, whole writes) and
// multiplies the power points by the level.
void ApplySkillTotals(SheetState& state);

// Applies the late adjustments of `race`, the race selected in the race list.
void ApplyLateRaceAdjustments(SheetState& state, std::string_view race);

// Names in each weapon row's caption the stat that feeds that weapon.
void SetWeaponCaptions(SheetState& state);

// The caption of option button `index` (0 to 18), which names what the option gives.
std::string_view BackgroundOptionCaption(int index);

// Pays for an option: spends one background point. Returns whether that was the last point to
// spend (the points stood at 1 or less), after which no option can be taken.
bool PayBackgroundPoint(SheetState& state);

// Applies the effect of option `index` (0 to 18) to the sheet of a character of `profession`
// (the one selected in the profession list). Draws nothing.
void ApplyBackgroundOption(SheetState& state, int index, std::optional<ProfessionIndex> profession);

}  // namespace png
