// Which figures take the bonus of which stat: read by the totals and by the background options'
// stat raises, which reach exactly the same figures.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "sheet/CharacterSheet.h"
#include "sheet/Fields.h"

namespace png {

inline constexpr int kNoStat = -1;

// A row of StatDependents: `figure` takes the bonus of `stat` (kNoStat: of none). The two weapon
// rows are listed under both "FR" and "AG"; each applies only where its stat variable
// (Weapon1Stat for Offense 0, Weapon2Stat for Offense 1) selects that stat.
struct StatDependent {
    int Stat;
    FigureRef Figure;
};

// clang-format off
inline constexpr auto kStatDependents = std::to_array<StatDependent>({
    // stat   figure
    {kFR,     {Field::kManoeuvre, kChain}},
    {kFR,     {Field::kManoeuvre, kPlate}},
    {kFR,     {Field::kOffense, kFirstWeapon}},     // when Weapon1Stat is 1
    {kFR,     {Field::kOffense, kSecondWeapon}},    // when Weapon2Stat is 1
    {kAG,     {Field::kManoeuvre, kNoArmour}},
    {kAG,     {Field::kManoeuvre, kSoftLeather}},
    {kAG,     {Field::kManoeuvre, kRigidLeather}},
    {kAG,     {Field::kOffense, kFirstWeapon}},     // when Weapon1Stat is 0
    {kAG,     {Field::kOffense, kSecondWeapon}},    // when Weapon2Stat is 0
    {kAG,     {Field::kGeneralSkill, kClimbing}},
    {kAG,     {Field::kGeneralSkill, kSwimming}},
    {kAG,     {Field::kMagicalSkill, kDirectedSpells}},
    {kAG,     {Field::kSpecial, kDefensiveBonus}},
    {kCO,     {Field::kVariousSkill, kHitPoints}},
    {kCO,     {Field::kSpecial, kPoisonResistance}},
    {kCO,     {Field::kSpecial, kDiseaseResistance}},
    {kIN,     {Field::kGeneralSkill, kTracking}},
    {kIN,     {Field::kSubterfugeSkill, kLockPicking}},
    {kIN,     {Field::kMagicalSkill, kRuneReading}},
    {kIN,     {Field::kSpecial, kEssenceResistance}},
    {kIT,     {Field::kGeneralSkill, kRiding}},
    {kIT,     {Field::kSubterfugeSkill, kDisarmingTraps}},
    {kIT,     {Field::kMagicalSkill, kMagicItems}},
    {kIT,     {Field::kVariousSkill, kPerception}},
    {kIT,     {Field::kSpecial, kChannelingResistance}},
    {kPR,     {Field::kSubterfugeSkill, kHiding}},
    {kPR,     {Field::kSpecial, kLeadership}},
    {kNoStat, {Field::kSubterfugeSkill, kAmbush}},
    {kNoStat, {Field::kSpecial, kBaseSpells}},
});
// clang-format on
// Each figure takes the bonus of one stat, or of none; only the two weapon rows stand twice,
// under "FR" and under "AG", their stat variables choosing between the two.
static_assert([] {
    for (const StatDependent& row : kStatDependents) {
        int rows = 0;
        for (const StatDependent& other : kStatDependents) {
            if (other.Figure != row.Figure) continue;
            ++rows;
            if (row.Figure.Group == Field::kOffense && other.Stat != kFR && other.Stat != kAG) {
                return false;
            }
        }
        if (rows != (row.Figure.Group == Field::kOffense ? 2 : 1)) return false;
    }
    return true;
}());
static_assert(std::ranges::all_of(kStatDependents,
                                  [](const StatDependent& row) { return InRange(row.Figure); }));

// The stat index that a weapon stat variable selects: 1 selects "FR", 0 selects "AG".
int WeaponStatIndex(std::int16_t weapon_stat_variable);

// Whether the row applies for these form variables: always, except for a weapon row whose stat
// variable selects the other stat.
bool RowApplies(const StatDependent& row, const FormVariables& vars);

// The stat whose bonus `figure` takes (kNoStat for none), or nullopt when the figure is not in
// the table.
std::optional<int> BonusStatOf(FigureRef figure, const FormVariables& vars);

}  // namespace png
