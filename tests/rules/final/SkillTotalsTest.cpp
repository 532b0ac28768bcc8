// The skill totals and the weapon captions on sheets set up by hand; expected values worked out
// by hand from the rules.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "rules/final/Final.h"

namespace png {
namespace {

// Weapon1Stat 1 takes the FR bonus and 0 takes the AG bonus: 30 + 10 = 40 and 30 - 5 = 25. The
// second call swaps the variables, and so the results swap too.
TEST(ApplySkillTotals, WeaponRowsTakeTheBonusTheirStatVariableNames) {
    SheetState state;
    state.sheet.StatBonus[kFR] = "10";
    state.sheet.StatBonus[kAG] = "-5";  // a race modifier below the table
    state.sheet.Offense = {"30", "30"};
    state.vars.Weapon1Stat = 1;
    state.vars.Weapon2Stat = 0;
    ApplySkillTotals(state);
    EXPECT_EQ(state.sheet.Offense[0], "40");
    EXPECT_EQ(state.sheet.Offense[1], "25");

    // ApplySkillTotals overwrote the figures with totals, so they are set back to 30 before the
    // second call.
    state.sheet.Offense = {"30", "30"};
    state.vars.Weapon1Stat = 0;
    state.vars.Weapon2Stat = 1;
    ApplySkillTotals(state);
    EXPECT_EQ(state.sheet.Offense[0], "25");
    EXPECT_EQ(state.sheet.Offense[1], "40");
}

// The expected row is the default figures after the totals, with the AG bonus 5 on the leather
// rows and the FR bonus 10 on the mail rows.
TEST(ApplySkillTotals, ArmourPenaltiesWithAgilityForLeatherAndStrengthForMail) {
    SheetState state;
    state.sheet.StatBonus[kAG] = "5";
    state.sheet.StatBonus[kFR] = "10";
    ApplySkillTotals(state);
    EXPECT_EQ(state.sheet.Manoeuvre, (std::array<std::string, 5>{"5", "-10", "-25", "-35", "-50"}));
}

// Every other figure starts from its default, so each total is the bonus that figure took. The hit
// points, 9, are the CO bonus 4 plus 5; the last two specials, 4 each, also take the CO bonus; and
// a 0 takes no bonus at all.
TEST(ApplySkillTotals, EveryFigureTakesItsOwnStatsBonus) {
    SheetState state;
    // Bonuses that tell the stats apart in any sum.
    state.sheet.StatBonus = {"1", "2", "4", "8", "16", "32"};
    // These two rows take no bonus, so they come back unchanged at 25 and -15.
    state.sheet.VariousSkill[2] = "25";
    state.sheet.VariousSkill[3] = "-15";
    state.sheet.Stat = {"70", "71", "72", "73", "74", "75", "76"};
    ApplySkillTotals(state);
    EXPECT_EQ(state.sheet.GeneralSkill, (std::array<std::string, 4>{"2", "16", "2", "8"}));
    EXPECT_EQ(state.sheet.SubterfugeSkill, (std::array<std::string, 4>{"0", "32", "8", "16"}));
    EXPECT_EQ(state.sheet.MagicalSkill, (std::array<std::string, 3>{"8", "16", "2"}));
    EXPECT_EQ(state.sheet.VariousSkill, (std::array<std::string, 4>{"16", "9", "25", "-15"}));
    EXPECT_EQ(state.sheet.Special,
              (std::array<std::string, 7>{"0", "32", "2", "8", "16", "4", "4"}));
    // Neither the stats nor their bonuses take part.
    EXPECT_EQ(state.sheet.Stat,
              (std::array<std::string, 7>{"70", "71", "72", "73", "74", "75", "76"}));
    EXPECT_EQ(state.sheet.StatBonus, (std::array<std::string, 6>{"1", "2", "4", "8", "16", "32"}));
}

// Rounding is half to even: 22.5 gives 22, 23.5 gives 24 and -2.5 gives -2. The bonus is added
// only after rounding.
TEST(ApplySkillTotals, RoundsEachFigureHalfToEvenBeforeAddingItsBonus) {
    struct Case {
        const char* figure;
        const char* bonus;
        const char* total;
    };
    // "Seguire tracce" with the IN bonus. 52.5 with 1 gives 52 + 1, not 53.5 rounded to 54.
    const Case cases[] = {
        {"52.4", "5", "57"}, {"52.8", "5", "58"}, {"52.4", "0", "52"},
        {"52.8", "0", "53"}, {"22.5", "0", "22"}, {"23.5", "0", "24"},
        {"52.5", "1", "53"}, {"-2.5", "0", "-2"}, {"60", "-10", "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.figure) + " + " + c.bonus);
        // Each case uses a default state; only the fourth general skill and the IN bonus are set.
        SheetState state;
        state.sheet.GeneralSkill[3] = c.figure;
        state.sheet.StatBonus[kIN] = c.bonus;
        ApplySkillTotals(state);
        EXPECT_EQ(state.sheet.GeneralSkill[3], c.total);
    }
}

// The first subterfuge skill and the first special take no bonus, even with all six bonuses at 10:
// 50.8 only rounds to 51, and 12.5 rounds half to even to 12.
TEST(ApplySkillTotals, FiguresWithoutABonusAreOnlyRounded) {
    SheetState state;
    state.sheet.StatBonus = {"10", "10", "10", "10", "10", "10"};
    state.sheet.SubterfugeSkill[0] = "50.8";
    state.sheet.Special[0] = "12.5";
    ApplySkillTotals(state);
    EXPECT_EQ(state.sheet.SubterfugeSkill[0], "51");
    EXPECT_EQ(state.sheet.Special[0], "12");
}

// 20 + 10 + 5 = 35; a negative bonus lowers it the same way, 20 - 5 + 5 = 20.
TEST(ApplySkillTotals, HitPointsTakeTheConstitutionBonusAndFive) {
    for (const auto& [bonus, total] :
         {std::pair{"0", "25"}, std::pair{"10", "35"}, std::pair{"-5", "20"}}) {
        SheetState state;
        state.sheet.VariousSkill[1] = "20";
        state.sheet.StatBonus[kCO] = bonus;
        ApplySkillTotals(state);
        EXPECT_EQ(state.sheet.VariousSkill[1], total) << "CO bonus " << bonus;
    }
}

TEST(ApplySkillTotals, PowerPointsTimesLevel) {
    struct Case {
        const char* per_level;
        const char* level;
        const char* total;
    };
    // The figure holds points per level and is replaced by the product, 3 x 12 = 36; the level
    // itself stays.
    for (const Case c :
         {Case{"0", "7", "0"}, Case{"2", "7", "14"}, Case{"4", "1", "4"}, Case{"3", "12", "36"}}) {
        SCOPED_TRACE(std::string(c.per_level) + " x " + c.level);
        SheetState state;
        state.sheet.PowerPoints = c.per_level;
        state.sheet.Level = c.level;
        ApplySkillTotals(state);
        EXPECT_EQ(state.sheet.PowerPoints, c.total);
        EXPECT_EQ(state.sheet.Level, c.level);
    }
}

// The comma is read as the decimal point: 52,8 rounds to 53 and then takes the AG bonus 5. The
// whole-number result needs no separator.
TEST(ApplySkillTotals, WritesThroughTheLocaleSeparator) {
    SheetState state;
    state.convert = Conversions(",");
    state.sheet.GeneralSkill[0] = "52,8";
    state.sheet.StatBonus[kAG] = "5";
    ApplySkillTotals(state);
    EXPECT_EQ(state.sheet.GeneralSkill[0], "58");
}

TEST(SetWeaponCaptions, NamesTheStatOfEachWeaponAndReplacesTheWholeText) {
    struct Case {
        std::int16_t weapon1;
        std::int16_t weapon2;
        const char* caption1;
        const char* caption2;
    };
    for (const Case c :
         {Case{0, 0, "Arma 1° (AG)", "Arma 2° (AG)"}, Case{1, 0, "Arma 1° (FR)", "Arma 2° (AG)"},
          Case{0, 1, "Arma 1° (AG)", "Arma 2° (FR)"}, Case{1, 1, "Arma 1° (FR)", "Arma 2° (FR)"}}) {
        SCOPED_TRACE(std::to_string(c.weapon1) + std::to_string(c.weapon2));
        SheetState state;
        // The caption left by an earlier character, with its + 15 mark, is replaced whole rather
        // than edited.
        state.sheet.WeaponCaption = {"Arma 1° (FR) + 15",
                                     "Arma 2° (AG)"};  // a previous character's
        state.vars.Weapon1Stat = c.weapon1;
        state.vars.Weapon2Stat = c.weapon2;
        const CharacterSheet before = state.sheet;
        SetWeaponCaptions(state);
        EXPECT_EQ(state.sheet.WeaponCaption[0], c.caption1);
        EXPECT_EQ(state.sheet.WeaponCaption[1], c.caption2);
        // Putting the captions back before comparing checks that nothing but the two captions
        // changed.
        CharacterSheet rest = state.sheet;
        rest.WeaponCaption = before.WeaponCaption;
        EXPECT_EQ(rest, before);
    }
}

}  // namespace
}  // namespace png
