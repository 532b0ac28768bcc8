// Helpers for the race step's tests: a scripted source that stops a roll running past its
// script, and a field-by-field comparison of two sheets.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "sheet/CharacterSheet.h"
#include "support/ScriptedRandom.h"

namespace png::test {

// Scripted draws that throw once the script is used up. The stat roll repeats until its rules
// are met, so a fault that asks for more draws than scripted would otherwise loop for ever on
// the zeros that ScriptedRandom hands out after its end.
class BoundedScript final : public RandomSource {
  public:
    explicit BoundedScript(std::vector<float> values) : script_(std::move(values)) {}

    float Draw() override {
        if (script_.left() == 0) throw std::runtime_error("drawn more often than scripted");
        return script_.Draw();
    }
    void ExpectAllDrawn() const { script_.ExpectAllDrawn(); }

  private:
    ScriptedRandom script_;
};

// The draws that make Int(r * 102) + 1 come out as each of `rolls`.
inline std::vector<float> Rolls(const std::vector<int>& rolls) {
    std::vector<float> draws;
    for (const int roll : rolls) draws.push_back(DrawFor(roll, 102));
    return draws;
}

inline void ExpectSheetEq(const CharacterSheet& actual, const CharacterSheet& expected) {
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
