// The stat roll: the bonus table, re-rolls below the threshold, the "AS" cap and the elf rules.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "RaceTestSupport.h"
#include "rules/race/Race.h"

namespace png {
namespace {

using Texts = std::array<std::string, kStatCount>;
using BonusTexts = std::array<std::string, kBonusCount>;

TEST(StatBonusFor, FollowsTheTableAtEveryBoundary) {
    struct Case {
        double value;
        int bonus;
    };
    const Case cases[] = {
        {1, 0},   {74, 0},  {74.5, 0}, {75, 5},  {89, 5},   {89.5, 5}, {90, 10},  {94, 10},
        {95, 15}, {97, 15}, {98, 20},  {99, 20}, {100, 25}, {101, 30}, {102, 35}, {103, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StatBonusFor(c.value), c.bonus);
    }
}

class RollStatsTest : public ::testing::Test {
  protected:
    void Roll(const std::string& race, std::int16_t threshold, const std::vector<int>& rolls) {
        g_.vars.RollThreshold = threshold;
        test::ScriptedRandom random(test::Rolls(rolls));
        RollStats(g_, random, test::RowOf(race));
        random.ExpectAllDrawn();
    }

    SheetState g_;
};

TEST_F(RollStatsTest, RollsAgainAStatBelowTheThreshold) {
    // "FR" 59 and "CO" 12 fall below 60 and are rolled again; 60 itself passes. "AS" 1 stays.
    Roll("Rohirrim", 60, {59, 60, 75, 12, 90, 95, 98, 100, 1});
    EXPECT_EQ(g_.sheet.Stat, (Texts{"60", "75", "90", "95", "98", "100", "1"}));
    EXPECT_EQ(g_.sheet.StatBonus, (BonusTexts{"0", "5", "10", "15", "20", "25"}));
}

TEST_F(RollStatsTest, ShowsAnAsOf102As101AndNeverRollsItAgain) {
    Roll("Rohirrim", 60, {60, 60, 60, 60, 60, 60, 102});
    EXPECT_EQ(g_.sheet.Stat[kAS], "101");
    Roll("Rohirrim", 102, {102, 102, 102, 102, 102, 102, 5});
    EXPECT_EQ(g_.sheet.Stat[kAS], "5");
}

TEST_F(RollStatsTest, ThresholdOf102LeavesEveryStatAt102) {
    // A rejected 101 must not leave its bonus of 30 behind.
    Roll("Rohirrim", 102, {101, 102, 1, 102, 102, 50, 102, 102, 100, 102, 102});
    EXPECT_EQ(g_.sheet.Stat, (Texts{"102", "102", "102", "102", "102", "102", "101"}));
    EXPECT_EQ(g_.sheet.StatBonus, (BonusTexts{"35", "35", "35", "35", "35", "35"}));
}

TEST_F(RollStatsTest, ElfRuleFiresWhenEnoughStatsStandAbovePresence) {
    struct Case {
        const char* race;
        std::vector<int> first;  // "FR" to "PR"
        bool fires;
    };
    const Case cases[] = {
        {"Elfo Noldor", {80, 70, 70, 70, 70, 80}, false},  // equal does not count
        {"Elfo Noldor", {81, 70, 70, 70, 70, 80}, true},
        {"Elfo Sindar", {81, 80, 80, 80, 80, 80}, false},
        {"Elfo Sindar", {81, 81, 70, 70, 70, 80}, true},
        {"Elfo Silvano", {81, 81, 70, 70, 70, 80}, false},
        {"Elfo Silvano", {81, 81, 81, 70, 70, 80}, true},
        {"Nano", {90, 90, 90, 90, 90, 30}, false},  // only the elves have the rule
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.race + (": FR " + std::to_string(c.first[0])));
        std::vector<int> rolls = c.first;
        // When the rule fires "AG" to "PR" are rolled again; "FR" keeps its 81 and its bonus.
        if (c.fires) rolls.insert(rolls.end(), {50, 50, 50, 50, 102});
        rolls.push_back(70);  // "AS"
        Roll(c.race, 20, rolls);

        Texts expected;
        for (int k = 0; k < kBonusCount; ++k) expected[k] = std::to_string(c.first[k]);
        if (c.fires) expected = {expected[kFR], "50", "50", "50", "50", "102"};
        expected[kAS] = "70";
        EXPECT_EQ(g_.sheet.Stat, expected);
        EXPECT_EQ(g_.sheet.StatBonus[kFR], c.race == std::string("Nano") ? "10" : "5");
    }
}

TEST_F(RollStatsTest, NoldorKeepsTheFirstStrengthAndRollsUntilPresenceReachesIt) {
    // "FR" 100 stays and still counts: "PR" 99 fires the rule twice, "PR" 100 ends it.
    Roll("Elfo Noldor", 20, {100, 50, 50, 50, 50, 99, 60, 60, 60, 60, 99, 70, 70, 70, 70, 100, 40});
    EXPECT_EQ(g_.sheet.Stat, (Texts{"100", "70", "70", "70", "70", "100", "40"}));
    EXPECT_EQ(g_.sheet.StatBonus, (BonusTexts{"25", "0", "0", "0", "0", "25"}));
}

TEST_F(RollStatsTest, PresenceBelowTheThresholdIsRolledAloneBeforeTheElfRule) {
    // "PR" 50 is below 60: only "PR" is rolled again, although five stats stand above it.
    Roll("Elfo Noldor", 60, {90, 90, 90, 90, 90, 50, 95, 60});
    EXPECT_EQ(g_.sheet.Stat, (Texts{"90", "90", "90", "90", "90", "95", "60"}));
}

}  // namespace
}  // namespace png
