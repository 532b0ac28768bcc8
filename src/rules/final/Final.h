// The final figures: skill totals, late race adjustments, weapon captions, background options.
#pragma once

#include <string_view>

#include "sheet/WindowState.h"

namespace png {

// Adds the stat bonuses and armour penalties into the figures (rounded reads, whole writes) and
// multiplies the power points by the level.
void ApplySkillTotals(WindowState& state);

// Applies the late adjustments of the race selected in the race list.
void ApplyLateRaceAdjustments(WindowState& state);

// Names in each weapon row's caption the stat that feeds that weapon.
void SetWeaponCaptions(WindowState& state);

// The caption of option button `index` (0 to 18), which names what the option gives.
std::string_view BackgroundOptionCaption(int index);

// Pays for option `index` (0 to 18, its button enabled): disables its button, and every button
// when this is the last point, and spends one background point.
void PayBackgroundPoint(WindowState& state, int index);

// Applies the effect of option `index` (0 to 18) to the sheet. Draws nothing.
void ApplyBackgroundOption(WindowState& state, int index);

}  // namespace png
