// The table of which figures take which stat's bonus.
#include <gtest/gtest.h>

#include <map>

#include "rules/final/StatDependents.h"

namespace png {
namespace {

TEST(StatDependents, EachWeaponRowTakesExactlyOneBonus) {
    for (std::int16_t w1 : {0, 1}) {
        for (std::int16_t w2 : {0, 1}) {
            FormVariables vars;
            vars.Weapon1Stat = w1;
            vars.Weapon2Stat = w2;
            EXPECT_EQ(BonusStatOf({Field::kOffense, 0}, vars), w1 == 1 ? kFR : kAG);
            EXPECT_EQ(BonusStatOf({Field::kOffense, 1}, vars), w2 == 1 ? kFR : kAG);
        }
    }
}

TEST(StatDependents, CountsPerStatAndFiguresOutsideTheTable) {
    const FormVariables vars;  // both weapons on "AG"
    std::map<int, int> per_stat;
    for (const auto& row : kStatDependents) {
        if (RowApplies(row, vars)) ++per_stat[row.Stat];
    }
    EXPECT_EQ(per_stat[kFR], 2);
    EXPECT_EQ(per_stat[kAG], 9);
    EXPECT_EQ(per_stat[kCO], 3);
    EXPECT_EQ(per_stat[kIN], 4);
    EXPECT_EQ(per_stat[kIT], 5);
    EXPECT_EQ(per_stat[kPR], 2);
    EXPECT_EQ(per_stat[kNoStat], 2);
    EXPECT_EQ(BonusStatOf({Field::kVariousSkill, 2}, vars), std::nullopt);
    EXPECT_EQ(BonusStatOf({Field::kSpecial, 0}, vars), kNoStat);
    EXPECT_EQ(BonusStatOf({Field::kSpecial, 6}, vars), kCO);
}

}  // namespace
}  // namespace png
