// The late race adjustments on sheets set up by hand; expected values worked out by hand from
// the rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/final/Final.h"
#include "rules/final/StatDependents.h"

namespace png {
namespace {

// A sheet as the totals leave it, each figure a different whole number.
GeneratorState TotalledState(const std::string& race) {
    GeneratorState g;
    g.controls.RaceSelected = race;
    g.sheet.Manoeuvre = {"15", "0", "-5", "-10", "-40"};
    g.sheet.Offense = {"40", "35"};
    g.sheet.GeneralSkill = {"31", "32", "15", "34"};
    g.sheet.SubterfugeSkill = {"12", "20", "43", "44"};
    g.sheet.MagicalSkill = {"51", "52", "53"};
    g.sheet.VariousSkill = {"61", "62", "63", "64"};
    g.sheet.Special = {"70", "71", "5", "73", "74", "75", "76"};
    g.sheet.StatBonus = {"10", "10", "10", "10", "10", "5"};
    g.sheet.Level = "7";
    return g;
}

TEST(ApplyLateRaceAdjustments, ChangesTheRacesFiguresAndNothingElse) {
    struct Change {
        FigureRef figure;
        const char* after;
    };
    struct Case {
        const char* race;
        std::vector<Change> changes;
    };
    const Case cases[] = {
        {"Nùmenoreano Nero", {{{Field::kOffense, 0}, "50"}, {{Field::kSpecial, 2}, "-5"}}},
        {"Elfo Noldor", {{{Field::kMagicalSkill, 1}, "72"}}},
        {"Elfo Silvano",
         {{{Field::kSubterfugeSkill, 0}, "22"}, {{Field::kSubterfugeSkill, 1}, "30"}}},
        {"Wose", {{{Field::kGeneralSkill, 3}, "59"}}},
        {"Nano", {{{Field::kGeneralSkill, 2}, "-35"}}},
        {"Dunlandiano", {{{Field::kGeneralSkill, 0}, "51"}}},
        {"Lossoth", {{{Field::kVariousSkill, 0}, "71"}}},
        {"Uomo dei Boschi", {{{Field::kGeneralSkill, 0}, "51"}}},
        {"Beorniano", {{{Field::kVariousSkill, 2}, "65"}}},  // level 7: 60 + PR bonus 5
        {"Hobbit", {}},
        {"Elfo Sindar", {}},
        {"nano", {}},  // the name must match exactly
        {"Numenoreano Nero", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.race);
        GeneratorState g = TotalledState(c.race);
        CharacterSheet expected = g.sheet;
        for (const Change& change : c.changes) FigureText(expected, change.figure) = change.after;
        ApplyLateRaceAdjustments(g);
        EXPECT_EQ(g.sheet, expected);
    }
}

TEST(ApplyLateRaceAdjustments, ShapeChangeOfTheBeornianoByLevel) {
    struct Case {
        const char* level;
        const char* presence_bonus;
        const char* after;
    };
    const Case cases[] = {
        {"1", "5", "10"}, {"6", "5", "60"}, {"7", "5", "65"}, {"10", "0", "60"}, {"12", "-5", "55"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("level ") + c.level);
        GeneratorState g = TotalledState("Beorniano");
        g.sheet.Level = c.level;
        g.sheet.StatBonus[kPR] = c.presence_bonus;
        g.sheet.VariousSkill[2] = "33";  // whatever stood there is not used
        ApplyLateRaceAdjustments(g);
        EXPECT_EQ(g.sheet.VariousSkill[2], c.after);
    }
}

TEST(ApplyLateRaceAdjustments, DoesNotTouchTheWeaponCaptions) {
    GeneratorState g = TotalledState("Nùmenoreano Nero");
    g.vars.Weapon1Stat = 1;
    ApplyLateRaceAdjustments(g);
    SetWeaponCaptions(g);
    EXPECT_EQ(g.sheet.Offense[0], "50");
    EXPECT_EQ(g.sheet.WeaponCaption[0], "Arma 1° (FR)");
}

}  // namespace
}  // namespace png
