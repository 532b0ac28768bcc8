// The stat roll with its threshold, the cap on "AS" and the elf rules.
#include "rules/race/Race.h"

namespace png {
void RollStats(SheetState& state, RandomSource& random, const RaceRow& row) {
    auto& stat = state.sheet.Stat;
    const auto& convert = state.convert;
    const int elf_limit = row.PresenceLimit;

    // i may step back: below the threshold to roll the same stat again, by the elf rule to
    // roll "AG" onwards again.
    int i = kFR;
    while (i <= kAS) {
        stat[i] = convert.SingleWrite(ScaledDraw(random.Draw(), kHighestStatRoll) + 1);
        if (i < kAS)
            state.sheet.StatBonus[i] = convert.WholeWrite(StatBonusFor(convert.ExactRead(stat[i])));
        if (i < kAS && convert.ExactRead(stat[i]) < state.vars.RollThreshold) --i;
        if (convert.ExactRead(stat[kAS]) == kHighestStatRoll) {
            stat[kAS] = convert.WholeWrite(kHighestAppearance);
        }

        int above_presence = 0;
        for (int j = kFR; j <= kIT; ++j) {
            if (convert.ExactRead(stat[j]) - convert.ExactRead(stat[kPR]) > 0) ++above_presence;
        }
        if (elf_limit > 0 && i == kPR && above_presence >= elf_limit) i = kFR;
        ++i;
    }
}

}  // namespace png
