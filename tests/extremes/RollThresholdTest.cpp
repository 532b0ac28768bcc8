// The highest roll threshold with the three elf races: the roll still ends, every stat at 102.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <string>

#include "engine/Engine.h"
#include "support/ScriptedRandom.h"

namespace png {
namespace {

// Each elf race gets its own engine at threshold 102 and is chosen five times in a row; every
// choice must leave each stat at 102 with that race's bonuses, and must take at least eight draws,
// whose counts are printed and recorded.
TEST(HighestRollThreshold, EachElfRaceEndsItsRollWithEveryStatAt102) {
    struct Case {
        const char* race;
        std::array<const char*, kBonusCount> bonuses;  // 35 and the race's changes
    };
    // clang-format off
    const Case cases[] = {
        {"Elfo Noldor",  {"35", "50", "45", "40", "40", "50"}},
        {"Elfo Sindar",  {"35", "45", "40", "35", "40", "45"}},
        {"Elfo Silvano", {"35", "45", "35", "35", "40", "40"}},
    };
    // clang-format on
    constexpr int kChoicesPerRace = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.race);
        // A fresh counting source per race, so each race's draws depend only on its own earlier
        // choices.
        test::CountingRandom random;
        Engine engine(random);
        engine.LoadWindow();
        // 60 + 21 * 2 = 102.
        for (int i = 0; i < 21; ++i) engine.StepRollThreshold();
        // An ASSERT here ends the whole test, because every stat check below depends on the
        // threshold having reached 102.
        ASSERT_EQ(engine.controls().ThresholdText, "102");

        std::string counts;
        for (int choice = 0; choice < kChoicesPerRace; ++choice) {
            const std::size_t before = random.count();
            engine.ChooseRace(c.race);
            // Draws taken by this one choice: a count of 40 before and 52 after gives 12.
            const std::size_t draws = random.count() - before;
            counts += (choice == 0 ? "" : ", ") + std::to_string(draws);

            const CharacterSheet& sheet = engine.sheet();
            for (int k = 0; k < kBonusCount; ++k) {
                EXPECT_EQ(sheet.Stat[k], "102") << kStatNames[k];
                EXPECT_EQ(sheet.StatBonus[k], c.bonuses[k]) << kStatNames[k];
            }
            // AS is held to 1..101 rather than to the threshold of 102.
            const int as = std::stoi(sheet.Stat[kAS]);
            EXPECT_TRUE(as >= 1 && as <= 101) << sheet.Stat[kAS];
            // Six stats that each took at least one roll, "AS" and the spell-list draw.
            EXPECT_GE(draws, 8u);
        }
        // The counts come out comma-joined, such as "9, 8, 11, 8, 10", one per choice.
        std::cout << c.race << " at threshold 102, draws per race choice: " << counts << '\n';
        // The property key follows the race name; any race other than the first two is recorded as
        // "draws_silvano".
        RecordProperty(std::string(c.race) == "Elfo Noldor"   ? "draws_noldor"
                       : std::string(c.race) == "Elfo Sindar" ? "draws_sindar"
                                                              : "draws_silvano",
                       counts);
    }
}

}  // namespace
}  // namespace png
