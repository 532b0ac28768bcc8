// The rules' figures that the window's hints state, read from the rules' own tables, so that a
// hint says what the rule does and changes with it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "sheet/CharacterSheet.h"
#include "sheet/Fields.h"

namespace png {

// What a background option gives, as its rule states it.
struct OptionFacts {
    std::string_view Caption;  // its button's caption
    std::optional<int> Stat;   // the stat a raise raises; nullopt for the other options
    double Amount;             // what it adds to each figure it changes; 0 for no fixed amount
    int FigureCount;           // how many figures it adds the amount to
    std::string_view Mark;     // the mark it appends to a figure; "" for none
};
OptionFacts FactsOf(Option option);

// The highest value a stat raise leaves a stat at.
int RaisedStatCap();
// A stat's roll goes from 1 to HighestStatRoll; "AS" stops at HighestAppearance.
int HighestStatRoll();
int HighestAppearance();
// The value a profession raises its prime stat to, where it is lower.
int PrimeStatTarget();

// The roll threshold's click: up by RollThresholdStep, from HighestRollThreshold back to
// LowestRollThreshold.
int RollThresholdStep();
int LowestRollThreshold();
int HighestRollThreshold();

// The hit-point dice: at most MaxHitDice of them, each from 1 to HitDieFaces.
int MaxHitDice();
int HitDieFaces();
// What the totals add to `figure` beside its stat's bonus: an armour's penalty (negative), the
// fixed part of the hit points, or 0.
int ExtraInTotals(FigureRef figure);
// How many times the level the profession named `profession` adds to `figure`; 0 for a name that
// is no profession's.
int LevelBonusOf(std::string_view profession, FigureRef figure);

// A step of the power points: from realm stat `From` on, `PerLevel` points a level. In order of
// `From`, lowest first; below the first step there are none.
struct PowerPointStep {
    int From;
    int PerLevel;
};
std::vector<PowerPointStep> PowerPointSteps();

}  // namespace png
