// Applying a race's row: every figure of a few full rows, the bonus changes and the spell list.
#include <gtest/gtest.h>

#include <string>

#include "RaceTestSupport.h"
#include "rules/race/Race.h"
#include "rules/race/RaceTable.h"
#include "support/ScriptedRandom.h"
#include "support/SheetAssertions.h"

namespace png {
namespace {

class ApplyRaceRowTest : public ::testing::Test {
  protected:
    // A sheet whose rolls are done and whose other figures still hold a previous character's
    // "9", so that every figure the row writes shows, and so does every one it must leave alone.
    ApplyRaceRowTest() {
        auto& s = g_.sheet;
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
        g_.vars.RaceCode = "old";
        g_.vars.Weapon1Stat = 1;
        g_.vars.Weapon2Stat = 1;
    }

    // Applies the row with one scripted spell-list draw, which it must take.
    void Apply(const std::string& race, float spell_draw) {
        before_ = g_.sheet;
        test::ScriptedRandom random({spell_draw});
        ApplyRaceRow(g_, random, test::RowOf(race));
        random.ExpectAllDrawn();
    }

    WindowState g_;
    CharacterSheet before_;
};

TEST_F(ApplyRaceRowTest, Hobbit) {
    Apply("Hobbit", 0.0f);  // chance 0: no draw gives a spell list
    CharacterSheet expected = before_;
    expected.StatBonus = {"-20", "20", "25", "15", "15", "30"};
    expected.Special = {"9", "9", "9", "50", "20", "30", "15"};  // no leadership of its own
    expected.Manoeuvre = {"5", "0", "0", "0", "0"};
    expected.Offense = {"10", "10"};
    expected.GeneralSkill = {"10", "0", "0", "0"};
    expected.SubterfugeSkill = {"0", "25", "5", "5"};
    expected.MagicalSkill = {"0", "0", "9"};
    expected.VariousSkill = {"20", "12", "9", "9"};
    expected.SpellLists = "0";
    expected.BackgroundPoints = "5";
    test::ExpectSheet(g_.sheet, expected);
    EXPECT_EQ(g_.vars.RaceCode, "Hobbit   ");
    EXPECT_EQ(g_.vars.Weapon1Stat, 0);
    EXPECT_EQ(g_.vars.Weapon2Stat, 0);
}

TEST_F(ApplyRaceRowTest, Nano) {
    Apply("Nano", 0.035f);  // floor(3.5) = 3 is not below the chance of 3
    CharacterSheet expected = before_;
    expected.StatBonus = {"5", "0", "25", "15", "15", "30"};
    expected.Special = {"9", "9", "9", "40", "0", "10", "10"};
    expected.Manoeuvre = {"5", "0", "5", "15", "0"};
    expected.Offense = {"20", "5"};
    expected.GeneralSkill = {"5", "0", "0", "0"};
    expected.SubterfugeSkill = {"0", "0", "5", "5"};
    expected.MagicalSkill = {"0", "0", "9"};
    expected.VariousSkill = {"10", "18", "30", "30"};
    expected.SecondarySkillName = {"", "", "TR Freddo", "TR Caldo"};
    expected.SpellLists = "0";
    expected.BackgroundPoints = "4";
    test::ExpectSheet(g_.sheet, expected);
    EXPECT_EQ(g_.vars.RaceCode, "Nano     ");
    EXPECT_EQ(g_.vars.Weapon1Stat, 1);
    EXPECT_EQ(g_.vars.Weapon2Stat, 0);
}

TEST_F(ApplyRaceRowTest, UmliGivesTheSecondWeaponTheAgilityBonus) {
    Apply("Umli", 0.045f);  // floor(4.5) = 4 is below the chance of 5
    CharacterSheet expected = before_;
    expected.StatBonus = {"5", "5", "20", "15", "15", "30"};
    expected.Special = {"9", "9", "9", "20", "0", "5", "5"};
    expected.Manoeuvre = {"5", "15", "15", "0", "0"};
    expected.Offense = {"15", "5"};
    expected.GeneralSkill = {"0", "0", "5", "0"};
    expected.SubterfugeSkill = {"0", "5", "0", "0"};
    expected.MagicalSkill = {"0", "0", "9"};
    expected.VariousSkill = {"5", "12", "30", "-15"};
    expected.SecondarySkillName = {"", "", "BD Freddo", "BD Caldo"};
    expected.SpellLists = "1";
    expected.BackgroundPoints = "4";
    test::ExpectSheet(g_.sheet, expected);
    EXPECT_EQ(g_.vars.RaceCode, "Umli     ");
    EXPECT_EQ(g_.vars.Weapon1Stat, 1);
    EXPECT_EQ(g_.vars.Weapon2Stat, 0);  // the previous race's 1 is not kept
}

TEST_F(ApplyRaceRowTest, Corsaro) {
    Apply("Corsaro", 0.049f);
    CharacterSheet expected = before_;
    expected.StatBonus = {"5", "5", "10", "15", "20", "35"};
    expected.Special = {"9", "9", "9", "0", "0", "0", "0"};
    expected.Manoeuvre = {"5", "0", "10", "0", "0"};
    expected.Offense = {"10", "5"};
    expected.GeneralSkill = {"0", "0", "25", "0"};
    expected.SubterfugeSkill = {"0", "0", "0", "0"};
    expected.MagicalSkill = {"0", "0", "9"};
    expected.VariousSkill = {"0", "12", "25", "25"};
    expected.SecondarySkillName = {"", "", "Astronomia", "Meteorologia"};
    expected.SpellLists = "1";
    expected.BackgroundPoints = "5";
    test::ExpectSheet(g_.sheet, expected);
    EXPECT_EQ(g_.vars.RaceCode, "Corsaro   ");
    EXPECT_EQ(g_.vars.Weapon1Stat, 1);
    EXPECT_EQ(g_.vars.Weapon2Stat, 1);
}

TEST_F(ApplyRaceRowTest, BeornianoNamesItsShapeChangeWithoutAValue) {
    Apply("Beorniano", 0.5f);
    CharacterSheet expected = before_;
    expected.StatBonus = {"5", "5", "10", "15", "20", "35"};
    expected.Special = {"9", "9", "9", "0", "0", "0", "0"};
    expected.Manoeuvre = {"5", "0", "0", "0", "0"};
    expected.Offense = {"10", "5"};
    expected.GeneralSkill = {"10", "0", "10", "0"};
    expected.SubterfugeSkill = {"0", "20", "0", "0"};
    expected.MagicalSkill = {"0", "0", "9"};
    expected.VariousSkill = {"5", "18", "9", "9"};
    expected.SecondarySkillName = {"", "", "Cambiare Forma", "old 3"};
    expected.SpellLists = "0";
    expected.BackgroundPoints = "4";
    test::ExpectSheet(g_.sheet, expected);
    EXPECT_EQ(g_.vars.RaceCode, "Beorniano");
    EXPECT_EQ(g_.vars.Weapon1Stat, 1);
    EXPECT_EQ(g_.vars.Weapon2Stat, 0);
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
