// Field-by-field comparison of two sheets, so that a failure names the figure.
#pragma once

#include <gtest/gtest.h>

#include "sheet/CharacterSheet.h"

namespace png::test {

inline void ExpectSheet(const CharacterSheet& actual, const CharacterSheet& expected) {
    EXPECT_EQ(actual.Stat, expected.Stat);
    EXPECT_EQ(actual.StatBonus, expected.StatBonus);
    EXPECT_EQ(actual.Manoeuvre, expected.Manoeuvre);
    EXPECT_EQ(actual.Offense, expected.Offense);
    EXPECT_EQ(actual.WeaponCaption, expected.WeaponCaption);
    EXPECT_EQ(actual.GeneralSkill, expected.GeneralSkill);
    EXPECT_EQ(actual.SubterfugeSkill, expected.SubterfugeSkill);
    EXPECT_EQ(actual.MagicalSkill, expected.MagicalSkill);
    EXPECT_EQ(actual.VariousSkill, expected.VariousSkill);
    EXPECT_EQ(actual.SecondarySkillName, expected.SecondarySkillName);
    EXPECT_EQ(actual.Special, expected.Special);
    EXPECT_EQ(actual.Level, expected.Level);
    EXPECT_EQ(actual.PowerPoints, expected.PowerPoints);
    EXPECT_EQ(actual.SpellLists, expected.SpellLists);
    EXPECT_EQ(actual.BackgroundPoints, expected.BackgroundPoints);
    EXPECT_EQ(actual.RealmName, expected.RealmName);
    EXPECT_TRUE(actual == expected) << "a field missing from this comparison differs";
}

}  // namespace png::test
