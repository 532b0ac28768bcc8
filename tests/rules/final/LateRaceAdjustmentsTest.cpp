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
SheetState TotalledState() {
    // Level 7 and the last bonus, 5, are what the "Beorniano" case below works from; the other
    // bonuses are all 10.
    SheetState state;
    state.sheet.Manoeuvre = {"15", "0", "-5", "-10", "-40"};
    state.sheet.Offense = {"40", "35"};
    state.sheet.GeneralSkill = {"31", "32", "15", "34"};
    state.sheet.SubterfugeSkill = {"12", "20", "43", "44"};
    state.sheet.MagicalSkill = {"51", "52", "53"};
    state.sheet.VariousSkill = {"61", "62", "63", "64"};
    state.sheet.Special = {"70", "71", "5", "73", "74", "75", "76"};
    state.sheet.StatBonus = {"10", "10", "10", "10", "10", "5"};
    state.sheet.Level = "7";
    return state;
}

// Each expected value is its starting figure moved by a fixed amount: "Elfo Noldor" takes the
// second magical skill from 52 to 72, and "Nano" takes the third general skill from 15 to -35. The
// last five races leave the whole sheet as it was, including a lowercase spelling and one without
// the accent.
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
        // Each race starts from a fresh sheet, so a change made for one case cannot show up in the
        // next.
        SheetState state = TotalledState();
        CharacterSheet expected = state.sheet;
        // FigureText returns the figure's text as something that can be assigned, so the expected
        // sheet is edited in place.
        for (const Change& change : c.changes) FigureText(expected, change.figure) = change.after;
        ApplyLateRaceAdjustments(state, c.race);
        // The whole sheet is compared, so a write to any figure that is not listed fails the case.
        EXPECT_EQ(state.sheet, expected);
    }
}

// Levels 1 and 6, both with PR bonus 5, give 10 and 60, so the bonus is not added there; levels 7,
// 10 and 12 give 60 moved by bonuses 5, 0 and -5.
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
        SheetState state = TotalledState();
        state.sheet.Level = c.level;
        state.sheet.StatBonus[kPR] = c.presence_bonus;
        state.sheet.VariousSkill[2] = "33";  // whatever stood there is not used
        ApplyLateRaceAdjustments(state, "Beorniano");
        EXPECT_EQ(state.sheet.VariousSkill[2], c.after);
    }
}

TEST(ApplyLateRaceAdjustments, DoesNotTouchTheWeaponCaptions) {
    SheetState state = TotalledState();
    state.vars.Weapon1Stat = 1;
    // Weapon1Stat 1 names FR, so SetWeaponCaptions builds the caption fresh, and the race's +10 on
    // the first weapon, from 40 to 50, gets no mark.
    ApplyLateRaceAdjustments(state, "Nùmenoreano Nero");
    SetWeaponCaptions(state);
    EXPECT_EQ(state.sheet.Offense[0], "50");
    EXPECT_EQ(state.sheet.WeaponCaption[0], "Arma 1° (FR)");
}

}  // namespace
}  // namespace png
