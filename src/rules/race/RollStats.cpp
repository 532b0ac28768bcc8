// The stat roll with its threshold, the cap on "AS" and the elf rules, and the bonus lookup.
#include <algorithm>
#include <array>
#include <string_view>

#include "rules/race/Race.h"

namespace png {
namespace {

// An elf's "PR" is rolled again, with "AG" to "IT", while at least this many of "FR" to "IT"
// stand above it.
struct ElfRule {
    std::string_view Race;
    int StatsAbovePresence;
};

// clang-format off
constexpr std::array<ElfRule, 3> kElfRules = {{
    {"Elfo Noldor",  1},
    {"Elfo Sindar",  2},
    {"Elfo Silvano", 3},
}};
// clang-format on

// The elf rule's limit for the race, or 0 when the race has none.
int ElfLimit(std::string_view race) {
    const auto rule = std::find_if(kElfRules.begin(), kElfRules.end(),
                                   [race](const ElfRule& r) { return r.Race == race; });
    return rule == kElfRules.end() ? 0 : rule->StatsAbovePresence;
}

}  // namespace

int StatBonusFor(double stat_value) {
    // Ordered tests, each later one that holds overriding the earlier ones.
    int bonus = 0;
    if (stat_value >= 102) bonus = 35;
    if (stat_value == 101) bonus = 30;
    if (stat_value == 100) bonus = 25;
    if (stat_value < 100) bonus = 20;
    if (stat_value < 98) bonus = 15;
    if (stat_value < 95) bonus = 10;
    if (stat_value < 90) bonus = 5;
    if (stat_value < 75) bonus = 0;
    return bonus;
}

void RollStats(GeneratorState& g, RandomSource& random, const std::string& race_name) {
    auto& stat = g.sheet.Stat;
    const auto& conv = g.conv;
    const int elf_limit = ElfLimit(race_name);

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

}  // namespace png
