// Which figures take the bonus of which stat: read by the totals and by the background options'
// stat raises, which reach exactly the same figures.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "sheet/CharacterSheet.h"

namespace png {

enum class FigureGroup { Manoeuvre, Offense, GeneralSkill, SubterfugeSkill, MagicalSkill,
                         VariousSkill, Special };

// One figure of the sheet: a group and an index into it.
struct FigureRef {
    FigureGroup group;
    int index;
};

// The text of a figure.
std::string& FigureText(CharacterSheet& sheet, FigureRef figure);
const std::string& FigureText(const CharacterSheet& sheet, FigureRef figure);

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
    {kFR,     {FigureGroup::Manoeuvre, kChain}},
    {kFR,     {FigureGroup::Manoeuvre, kPlate}},
    {kFR,     {FigureGroup::Offense, 0}},           // when Weapon1Stat is 1
    {kFR,     {FigureGroup::Offense, 1}},           // when Weapon2Stat is 1
    {kAG,     {FigureGroup::Manoeuvre, kNoArmour}},
    {kAG,     {FigureGroup::Manoeuvre, kSoftLeather}},
    {kAG,     {FigureGroup::Manoeuvre, kRigidLeather}},
    {kAG,     {FigureGroup::Offense, 0}},           // when Weapon1Stat is 0
    {kAG,     {FigureGroup::Offense, 1}},           // when Weapon2Stat is 0
    {kAG,     {FigureGroup::GeneralSkill, 0}},      // "Arrampicarsi"
    {kAG,     {FigureGroup::GeneralSkill, 2}},      // "Nuotare"
    {kAG,     {FigureGroup::MagicalSkill, 2}},      // "Incantesimi Diretti"
    {kAG,     {FigureGroup::Special, 2}},           // "Bonus Difensivo"
    {kCO,     {FigureGroup::VariousSkill, 1}},      // "Resistenza Fisica"
    {kCO,     {FigureGroup::Special, 5}},           // "TR Veleni"
    {kCO,     {FigureGroup::Special, 6}},           // "TR Malattie"
    {kIN,     {FigureGroup::GeneralSkill, 3}},      // "Seguire tracce"
    {kIN,     {FigureGroup::SubterfugeSkill, 2}},   // "Scassinare"
    {kIN,     {FigureGroup::MagicalSkill, 0}},      // "Lettura Rune"
    {kIN,     {FigureGroup::Special, 3}},           // "TR Essenza"
    {kIT,     {FigureGroup::GeneralSkill, 1}},      // "Cavalcare"
    {kIT,     {FigureGroup::SubterfugeSkill, 3}},   // "Disattivare trappole"
    {kIT,     {FigureGroup::MagicalSkill, 1}},      // "Uso Oggetti Magici"
    {kIT,     {FigureGroup::VariousSkill, 0}},      // "Percezione"
    {kIT,     {FigureGroup::Special, 4}},           // "TR Flusso"
    {kPR,     {FigureGroup::SubterfugeSkill, 1}},   // "Nascondersi"
    {kPR,     {FigureGroup::Special, 1}},           // "Leadership"
    {kNoStat, {FigureGroup::SubterfugeSkill, 0}},   // "Cogliere alle spalle"
    {kNoStat, {FigureGroup::Special, 0}},           // "Incantesimi Base"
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
