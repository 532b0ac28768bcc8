// Which figures take the bonus of which stat: read by the totals and by the background options'
// stat raises, which reach exactly the same figures.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "sheet/CharacterSheet.h"
#include "sheet/Figures.h"

namespace png {

inline constexpr int kNoStat = -1;

// A row of StatDependents: `figure` takes the bonus of `stat` (kNoStat: of none). The two weapon
// rows are listed under both "FR" and "AG"; each applies only where its stat variable
// (Weapon1Stat for Offense 0, Weapon2Stat for Offense 1) selects that stat.
struct StatDependent {
    int stat;
    FigureRef figure;
};

// clang-format off
inline constexpr std::array<StatDependent, 29> kStatDependents = {{
    // stat   figure
    {kFR,     {FigureGroup::kManoeuvre, kChain}},
    {kFR,     {FigureGroup::kManoeuvre, kPlate}},
    {kFR,     {FigureGroup::kOffense, 0}},           // when Weapon1Stat is 1
    {kFR,     {FigureGroup::kOffense, 1}},           // when Weapon2Stat is 1
    {kAG,     {FigureGroup::kManoeuvre, kNoArmour}},
    {kAG,     {FigureGroup::kManoeuvre, kSoftLeather}},
    {kAG,     {FigureGroup::kManoeuvre, kRigidLeather}},
    {kAG,     {FigureGroup::kOffense, 0}},           // when Weapon1Stat is 0
    {kAG,     {FigureGroup::kOffense, 1}},           // when Weapon2Stat is 0
    {kAG,     {FigureGroup::kGeneralSkill, 0}},      // "Arrampicarsi"
    {kAG,     {FigureGroup::kGeneralSkill, 2}},      // "Nuotare"
    {kAG,     {FigureGroup::kMagicalSkill, 2}},      // "Incantesimi Diretti"
    {kAG,     {FigureGroup::kSpecial, 2}},           // "Bonus Difensivo"
    {kCO,     {FigureGroup::kVariousSkill, 1}},      // "Resistenza Fisica"
    {kCO,     {FigureGroup::kSpecial, 5}},           // "TR Veleni"
    {kCO,     {FigureGroup::kSpecial, 6}},           // "TR Malattie"
    {kIN,     {FigureGroup::kGeneralSkill, 3}},      // "Seguire tracce"
    {kIN,     {FigureGroup::kSubterfugeSkill, 2}},   // "Scassinare"
    {kIN,     {FigureGroup::kMagicalSkill, 0}},      // "Lettura Rune"
    {kIN,     {FigureGroup::kSpecial, 3}},           // "TR Essenza"
    {kIT,     {FigureGroup::kGeneralSkill, 1}},      // "Cavalcare"
    {kIT,     {FigureGroup::kSubterfugeSkill, 3}},   // "Disattivare trappole"
    {kIT,     {FigureGroup::kMagicalSkill, 1}},      // "Uso Oggetti Magici"
    {kIT,     {FigureGroup::kVariousSkill, 0}},      // "Percezione"
    {kIT,     {FigureGroup::kSpecial, 4}},           // "TR Flusso"
    {kPR,     {FigureGroup::kSubterfugeSkill, 1}},   // "Nascondersi"
    {kPR,     {FigureGroup::kSpecial, 1}},           // "Leadership"
    {kNoStat, {FigureGroup::kSubterfugeSkill, 0}},   // "Cogliere alle spalle"
    {kNoStat, {FigureGroup::kSpecial, 0}},           // "Incantesimi Base"
}};
// clang-format on

// The stat index that a weapon stat variable selects: 1 selects "FR", 0 selects "AG".
int WeaponStatIndex(std::int16_t weapon_stat_variable);

// Whether the row applies for these form variables: always, except for a weapon row whose stat
// variable selects the other stat.
bool RowApplies(const StatDependent& row, const FormVariables& vars);

// The stat whose bonus `figure` takes (kNoStat for none), or nullopt when the figure is not in
// the table.
std::optional<int> BonusStatOf(FigureRef figure, const FormVariables& vars);

}  // namespace png
