// The stat roll with its threshold, the cap on "AS" and the elf rules, the bonus lookup, and the
// roll threshold's steps.
#include <cstdint>

#include "rules/race/Race.h"

namespace png {
namespace {

constexpr std::int16_t kStartRollThreshold = 60;
constexpr std::int16_t kLowestRollThreshold = 20;
constexpr std::int16_t kHighestRollThreshold = 102;
constexpr std::int16_t kRollThresholdStep = 2;

}  // namespace

void RollStats(GeneratorState& g, RandomSource& random, const RaceRow& row) {
    auto& stat = g.sheet.Stat;
    const auto& conv = g.conv;
    const int elf_limit = row.PresenceLimit;

    // i may step back: below the threshold to roll the same stat again, by the elf rule to
    // roll "AG" onwards again.
    int i = kFR;
    while (i <= kAS) {
        stat[i] = conv.SingleWrite(ScaledDraw(random.Draw(), 102) + 1);
        if (i < kAS) g.sheet.StatBonus[i] = conv.WholeWrite(StatBonusFor(conv.ExactRead(stat[i])));
        if (i < kAS && conv.ExactRead(stat[i]) < g.vars.RollThreshold) --i;
        if (conv.ExactRead(stat[kAS]) == 102) stat[kAS] = conv.WholeWrite(101);

        int above_presence = 0;
        for (int j = kFR; j <= kIT; ++j) {
            if (conv.ExactRead(stat[j]) - conv.ExactRead(stat[kPR]) > 0) ++above_presence;
        }
        if (elf_limit > 0 && i == kPR && above_presence >= elf_limit) i = kFR;
        ++i;
    }
}

void ResetRollThreshold(GeneratorState& g) {
    g.vars.RollThreshold = kStartRollThreshold;
    g.controls.ThresholdText = g.conv.WholeWrite(g.vars.RollThreshold);
}

void AdvanceRollThreshold(GeneratorState& g) {
    auto& threshold = g.vars.RollThreshold;
    threshold = threshold >= kHighestRollThreshold
                    ? kLowestRollThreshold
                    : static_cast<std::int16_t>(threshold + kRollThresholdStep);
    g.controls.ThresholdText = g.conv.WholeWrite(threshold);
}

}  // namespace png
