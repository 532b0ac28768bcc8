// The final figures: skill totals, late race adjustments, weapon captions, background options.
#pragma once

#include <optional>
#include <string_view>

#include "rules/profession/ProfessionTables.h"
#include "sheet/SheetState.h"

namespace png {

// What the totals add to `figure` beside its stat's bonus: the penalty of the armour a manoeuvre
// is for, the fixed part of the hit points, or 0 for any other figure.
int TotalsExtraOf(FigureRef figure);

// Adds the stat bonuses and armour penalties into the figures (rounded reads, whole writes) and
// multiplies the power points by the level.
void ApplySkillTotals(SheetState& state);

// Applies the late adjustments of `race`, the race selected in the race list.
void ApplyLateRaceAdjustments(SheetState& state, std::string_view race);

// Names in each weapon row's caption the stat that feeds that weapon.
void SetWeaponCaptions(SheetState& state);

// The caption of `option`'s button, which names what the option gives.
std::string_view BackgroundOptionCaption(Option option);

// The highest value that a stat raise leaves a stat at.
inline constexpr int kRaisedStatCap = 102;

// What `option` gives, as its row states it: the stat it raises (nullopt for an option that raises
// none), the amount it adds to each figure it changes (0 for an option that adds no fixed amount),
// how many figures it adds that amount to, and the mark it appends ("" for none).
std::optional<int> BackgroundOptionStat(Option option);
double BackgroundOptionAmount(Option option);
int BackgroundOptionFigureCount(Option option);
std::string_view BackgroundOptionMark(Option option);

// Pays for an option: spends one background point. Returns whether that was the last point to
// spend (the points stood at 1 or less), after which no option can be taken.
bool PayBackgroundPoint(SheetState& state);

// Applies the effect of `option` to the sheet of a character of `profession` (the one selected in
// the profession list). Draws nothing.
void ApplyBackgroundOption(SheetState& state, Option option,
                           std::optional<ProfessionIndex> profession);

}  // namespace png
