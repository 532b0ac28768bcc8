// Applying a race's row: every figure of a few full rows, the bonus changes and the spell list.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "RaceTestSupport.h"
#include "rules/race/Race.h"
#include "rules/race/RaceTable.h"
#include "support/ScriptedRandom.h"
#include "support/SheetAssertions.h"

namespace png {
namespace {

// A state whose rolls are done and whose other figures still hold a previous character's "9", so
// that every figure the row writes shows, and so does every one it must leave alone.
SheetState PreviousCharacter() {
    SheetState state;
    auto& s = state.sheet;
    s.Stat = {"80", "81", "82", "83", "84", "85", "86"};
    s.StatBonus = {"0", "5", "10", "15", "20", "35"};
    for (auto* figures : {&s.GeneralSkill, &s.SubterfugeSkill, &s.VariousSkill}) {
        figures->fill("9");
    }
    s.Manoeuvre.fill("9");
    s.Offense.fill("9");
    s.MagicalSkill.fill("9");
    s.Special.fill("9");
    s.SecondarySkillName = {"", "", "old 2", "old 3"};
    s.Level = "4";
    s.PowerPoints = "9";
    s.SpellLists = "9";
    s.BackgroundPoints = "9";
    s.RealmName = "Flusso";
    state.vars.RaceCode = "old";
    state.vars.Weapon1Stat = 1;
    state.vars.Weapon2Stat = 1;
    return state;
}

class ApplyRaceRowTest : public ::testing::Test {
  protected:
    ApplyRaceRowTest() : g_(PreviousCharacter()) {}

    // Applies the row with one scripted spell-list draw, which it must take.
    void Apply(const std::string& race, float spell_draw) {
        before_ = g_.sheet;
        test::ScriptedRandom random({spell_draw});
        ApplyRaceRow(g_, random, test::RowOf(race));
        random.ExpectAllDrawn();
    }

    SheetState g_;
    CharacterSheet before_;
};

// Five full rows, each worked by hand from its row of the race table over the previous
// character's sheet: the bonuses are the rolled 0 5 10 15 20 35 plus the row's changes; the
// other figures are the row's own, and every place the row has no value for keeps its "9" or
// its old name. Neither weapon stat nor the spell list may keep the previous character's 1.
TEST_F(ApplyRaceRowTest, WritesEveryFigureOfTheRowAndLeavesTheRest) {
    using Texts2 = std::array<std::string, 2>;
    using Texts3 = std::array<std::string, 3>;
    using Texts4 = std::array<std::string, 4>;
    struct Case {
        const char* race;
        float spell_draw;  // floor(100 r) against the row's chance
        std::array<std::string, kBonusCount> stat_bonus;
        std::array<std::string, 7> special;  // 3..6 the resistance rolls; 1 a leadership
        std::array<std::string, kArmourCount> manoeuvre;
        Texts2 offense;
        Texts4 general_skill;
        Texts4 subterfuge_skill;
        Texts3 magical_skill;   // 2 is not the race's
        Texts4 various_skill;   // 2 and 3 hold the secondary skills' values
        Texts4 secondary_name;  // 2 and 3
        const char* spell_lists;
        const char* background_points;
        const char* race_code;
        int weapon1_stat;
        int weapon2_stat;
    };
    // clang-format off
    const Case cases[] = {
        // A row of negative changes, of chance 0 and with weapons on "AG": both weapon stats
        // lose their 1; no secondary skill, so both old names stay.
        {.race = "Hobbit",
         .spell_draw = 0.0f,  // floor(0) = 0 is not below the chance of 0
         // 0-20, 5+15, 10+15, 15+0, 20-5, 35-5
         .stat_bonus = {"-20", "20", "25", "15", "15", "30"},
         .special = {"9", "9", "9", "50", "20", "30", "15"},  // no leadership of its own
         .manoeuvre = {"5", "0", "0", "0", "0"},
         .offense = {"10", "10"},
         .general_skill = {"10", "0", "0", "0"},
         .subterfuge_skill = {"0", "25", "5", "5"},
         .magical_skill = {"0", "0", "9"},
         .various_skill = {"20", "12", "9", "9"},
         .secondary_name = {"", "", "old 2", "old 3"},
         .spell_lists = "0",
         .background_points = "5",
         .race_code = "Hobbit   ",
         .weapon1_stat = 0,
         .weapon2_stat = 0},
        // Two secondary skills with their values, and a draw at the chance itself.
        {.race = "Nano",
         .spell_draw = 0.035f,  // floor(3.5) = 3 is not below the chance of 3
         // 0+5, 5-5, 10+15, 15+0, 20-5, 35-5
         .stat_bonus = {"5", "0", "25", "15", "15", "30"},
         .special = {"9", "9", "9", "40", "0", "10", "10"},
         .manoeuvre = {"5", "0", "5", "15", "0"},
         .offense = {"20", "5"},
         .general_skill = {"5", "0", "0", "0"},
         .subterfuge_skill = {"0", "0", "5", "5"},
         .magical_skill = {"0", "0", "9"},
         .various_skill = {"10", "18", "30", "30"},
         .secondary_name = {"", "", "TR Freddo", "TR Caldo"},
         .spell_lists = "0",
         .background_points = "4",
         .race_code = "Nano     ",
         .weapon1_stat = 1,
         .weapon2_stat = 0},
        // No second weapon stat of its own: 0, so the previous race's 1 is not kept. A negative
        // secondary value, and a draw just below the chance.
        {.race = "Umli",
         .spell_draw = 0.045f,  // floor(4.5) = 4 is below the chance of 5
         // 0+5, 5+0, 10+10, 15+0, 20-5, 35-5
         .stat_bonus = {"5", "5", "20", "15", "15", "30"},
         .special = {"9", "9", "9", "20", "0", "5", "5"},
         .manoeuvre = {"5", "15", "15", "0", "0"},
         .offense = {"15", "5"},
         .general_skill = {"0", "0", "5", "0"},
         .subterfuge_skill = {"0", "5", "0", "0"},
         .magical_skill = {"0", "0", "9"},
         .various_skill = {"5", "12", "30", "-15"},
         .secondary_name = {"", "", "BD Freddo", "BD Caldo"},
         .spell_lists = "1",
         .background_points = "4",
         .race_code = "Umli     ",
         .weapon1_stat = 1,
         .weapon2_stat = 0},
        // Both weapons on "FR", and a code of ten characters, its blanks kept.
        {.race = "Corsaro",
         .spell_draw = 0.049f,  // floor(4.9) = 4 is below the chance of 5
         // 0+5, the rest + 0
         .stat_bonus = {"5", "5", "10", "15", "20", "35"},
         .special = {"9", "9", "9", "0", "0", "0", "0"},
         .manoeuvre = {"5", "0", "10", "0", "0"},
         .offense = {"10", "5"},
         .general_skill = {"0", "0", "25", "0"},
         .subterfuge_skill = {"0", "0", "0", "0"},
         .magical_skill = {"0", "0", "9"},
         .various_skill = {"0", "12", "25", "25"},
         .secondary_name = {"", "", "Astronomia", "Meteorologia"},
         .spell_lists = "1",
         .background_points = "5",
         .race_code = "Corsaro   ",
         .weapon1_stat = 1,
         .weapon2_stat = 1},
        // A secondary skill without a value names its slot and leaves the figure; slot 3 unused.
        {.race = "Beorniano",
         .spell_draw = 0.5f,  // floor(50) = 50 is not below the chance of 3
         // 0+5, the rest + 0
         .stat_bonus = {"5", "5", "10", "15", "20", "35"},
         .special = {"9", "9", "9", "0", "0", "0", "0"},
         .manoeuvre = {"5", "0", "0", "0", "0"},
         .offense = {"10", "5"},
         .general_skill = {"10", "0", "10", "0"},
         .subterfuge_skill = {"0", "20", "0", "0"},
         .magical_skill = {"0", "0", "9"},
         .various_skill = {"5", "18", "9", "9"},
         .secondary_name = {"", "", "Cambiare Forma", "old 3"},
         .spell_lists = "0",
         .background_points = "4",
         .race_code = "Beorniano",
         .weapon1_stat = 1,
         .weapon2_stat = 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.race);
        g_ = PreviousCharacter();
        Apply(c.race, c.spell_draw);
        CharacterSheet expected = before_;
        expected.StatBonus = c.stat_bonus;
        expected.Special = c.special;
        expected.Manoeuvre = c.manoeuvre;
        expected.Offense = c.offense;
        expected.GeneralSkill = c.general_skill;
        expected.SubterfugeSkill = c.subterfuge_skill;
        expected.MagicalSkill = c.magical_skill;
        expected.VariousSkill = c.various_skill;
        expected.SecondarySkillName = c.secondary_name;
        expected.SpellLists = c.spell_lists;
        expected.BackgroundPoints = c.background_points;
        test::ExpectSheet(g_.sheet, expected);
        EXPECT_EQ(g_.vars.RaceCode, c.race_code);
        EXPECT_EQ(g_.vars.Weapon1Stat, c.weapon1_stat);
        EXPECT_EQ(g_.vars.Weapon2Stat, c.weapon2_stat);
    }
}

TEST_F(ApplyRaceRowTest, DorwinionWritesItsLeadership) {
    Apply("Dorwinion", 0.5f);
    EXPECT_EQ(g_.sheet.Special, (std::array<std::string, 7>{"9", "15", "9", "0", "0", "30", "0"}));
}

TEST_F(ApplyRaceRowTest, BonusChangesAddToTheRolledBonusAndMayGoNegative) {
    struct Case {
        const char* rolled;
        const char* shown;
    };
    for (const Case& c : {Case{"0", "-20"}, Case{"35", "15"}, Case{"5", "-15"}}) {
        SCOPED_TRACE(c.rolled);
        g_.sheet.StatBonus[kFR] = c.rolled;
        Apply("Hobbit", 0.0f);
        EXPECT_EQ(g_.sheet.StatBonus[kFR], c.shown);
    }
}

TEST_F(ApplyRaceRowTest, SpellListNeedsADrawStrictlyBelowTheChance) {
    // k = floor(100 r): c - 1 gives the list, c does not. Rows with chance 0 still draw.
    for (const RaceRow& row : kRaceTable) {
        SCOPED_TRACE(row.Name);
        const int c = row.SpellListChance;
        if (c > 0) {
            Apply(std::string(row.Name), (static_cast<float>(c) - 0.5f) / 100.0f);
            EXPECT_EQ(g_.sheet.SpellLists, "1");
        }
        Apply(std::string(row.Name), (static_cast<float>(c) + 0.5f) / 100.0f);
        EXPECT_EQ(g_.sheet.SpellLists, "0");
        Apply(std::string(row.Name), 0.0f);
        EXPECT_EQ(g_.sheet.SpellLists, c > 0 ? "1" : "0");
    }
    Apply("Elfo Noldor", 0.3999f);
    EXPECT_EQ(g_.sheet.SpellLists, "1");
    Apply("Elfo Noldor", 0.4f);
    EXPECT_EQ(g_.sheet.SpellLists, "0");
}

}  // namespace
}  // namespace png
