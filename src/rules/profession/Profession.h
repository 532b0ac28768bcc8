// The profession click: the profession is recorded, the controls switched, the prime stat raised,
// the profession's block develops realm, power points, skills, hit points, level bonuses and
// spell lists, and the totals, late race rules and weapon captions follow. Also the level
// buttons, whose level the block develops by.
#pragma once

#include <cstdint>

#include "rules/profession/ProfessionTables.h"
#include "sheet/RandomSource.h"
#include "sheet/WindowState.h"

namespace png {

// The highest level: the largest at which no figure leaves the signed 16-bit range in any rule
// (a first weapon of 25 developed by 10 per level is the first to overflow above it).
inline constexpr std::int16_t kMaxLevel = 3274;

// The whole of a profession click (the handler ChooseProfession): selects the profession in the
// profession list, records its code, disables the level buttons and the profession list, enables
// the 19 option buttons, runs DevelopProfession, then ApplySkillTotals, ApplyLateRaceAdjustments
// and SetWeaponCaptions. Draws: the hit-point dice, then for "Ranger" and "Bardo" the Level + 1
// spell-list trials.
void TakeProfession(WindowState& state, RandomSource& random, ProfessionIndex profession);

// The profession's own part of the click: the prime-stat raise and the profession's block, before
// the totals. Draws as TakeProfession.
void DevelopProfession(WindowState& state, RandomSource& random, ProfessionIndex profession);

// "-" (the handler LevelDown): one level less, never below 1. Draws nothing.
void LowerLevel(WindowState& state);
// "+" (the handler LevelUp): one level more, up to kMaxLevel. Draws nothing.
void RaiseLevel(WindowState& state);

}  // namespace png
