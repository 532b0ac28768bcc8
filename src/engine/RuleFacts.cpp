// The rules' figures that the window's hints state, taken from the rules' tables.
#include "engine/RuleFacts.h"

#include "rules/final/Final.h"
#include "rules/profession/ProfessionTables.h"
#include "rules/race/Race.h"

namespace png {

// Gathers the five lookups of the background option's rule into one value, in the order of
// OptionFacts' fields.
OptionFacts FactsOf(Option option) {
    return {BackgroundOptionCaption(option), BackgroundOptionStat(option),
            BackgroundOptionAmount(option), BackgroundOptionFigureCount(option),
            BackgroundOptionMark(option)};
}

int RaisedStatCap() { return kRaisedStatCap; }
int HighestStatRoll() { return kHighestStatRoll; }
int HighestAppearance() { return kHighestAppearance; }
int PrimeStatTarget() { return kPrimeStatTarget; }

int RollThresholdStep() { return kRollThresholdStep; }
int LowestRollThreshold() { return kLowestRollThreshold; }
int HighestRollThreshold() { return kHighestRollThreshold; }

int MaxHitDice() { return kMaxHitDice; }
int HitDieFaces() { return kHitDieFaces; }
int ExtraInTotals(FigureRef figure) { return TotalsExtraOf(figure); }

// FindProfession gives an index only for a known name; any other name gets 0 rather than an error.
int LevelBonusOf(std::string_view profession, FigureRef figure) {
    const auto index = FindProfession(profession);
    return index ? LevelBonusTimes(*index, figure) : 0;
}

std::vector<PowerPointStep> PowerPointSteps() {
    // Every whole realm stat a character can hold, where the points per level change.
    std::vector<PowerPointStep> steps;
    // Walks every roll from 0 to kHighestStatRoll inclusive and keeps a stat only where its points
    // per level differ from the last step's, starting from 0, so stats with none or no value
    // before the first change add no step; e.g. values 0, 0, 1, 1, 2 for stats 0 to 4 give the
    // steps {2, 1} and {4, 2}.
    for (int stat = 0; stat <= kHighestStatRoll; ++stat) {
        const int per_level = PowerPointsPerLevel(stat).value_or(0);
        const int before = steps.empty() ? 0 : steps.back().PerLevel;
        if (per_level != before) steps.push_back({stat, per_level});
    }
    return steps;
}

}  // namespace png
