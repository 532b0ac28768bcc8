// The table of which figures take which stat's bonus.
#include <gtest/gtest.h>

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

// Which stat each figure takes is worked out by hand in the totals' tests, with bonuses that tell
// the stats apart in any sum; this is the lookup for the figures the table leaves out.
TEST(StatDependents, FiguresOutsideTheTableOrUnderNoStatTakeNoBonus) {
    const FormVariables vars;
    EXPECT_EQ(BonusStatOf({Field::kVariousSkill, 2}, vars), std::nullopt);
    EXPECT_EQ(BonusStatOf({Field::kSpecial, 0}, vars), kNoStat);
    EXPECT_EQ(BonusStatOf({Field::kSubterfugeSkill, 0}, vars), kNoStat);
}

}  // namespace
}  // namespace png
