// Which figures take the bonus of which stat.
#include "rules/final/StatDependents.h"

#include <cassert>

namespace png {

namespace {

template <typename Sheet>
auto& Text(Sheet& sheet, FigureRef figure) {
    const auto i = static_cast<std::size_t>(figure.index);
    switch (figure.group) {
        case FigureGroup::Manoeuvre: return sheet.Manoeuvre.at(i);
        case FigureGroup::Offense: return sheet.Offense.at(i);
        case FigureGroup::GeneralSkill: return sheet.GeneralSkill.at(i);
        case FigureGroup::SubterfugeSkill: return sheet.SubterfugeSkill.at(i);
        case FigureGroup::MagicalSkill: return sheet.MagicalSkill.at(i);
        case FigureGroup::VariousSkill: return sheet.VariousSkill.at(i);
        case FigureGroup::Special: return sheet.Special.at(i);
    }
    assert(false && "unknown figure group");
    return sheet.Special.at(0);
}

bool SameFigure(FigureRef a, FigureRef b) { return a.group == b.group && a.index == b.index; }

}  // namespace

std::string& FigureText(CharacterSheet& sheet, FigureRef figure) { return Text(sheet, figure); }

const std::string& FigureText(const CharacterSheet& sheet, FigureRef figure) {
    return Text(sheet, figure);
}

int WeaponStatIndex(std::int16_t weapon_stat_variable) {
    return weapon_stat_variable == 1 ? kFR : kAG;
}

bool RowApplies(const StatDependent& row, const FormVariables& vars) {
    if (row.figure.group != FigureGroup::Offense) return true;
    const auto variable = row.figure.index == 0 ? vars.Weapon1Stat : vars.Weapon2Stat;
    return WeaponStatIndex(variable) == row.stat;
}

std::optional<int> BonusStatOf(FigureRef figure, const FormVariables& vars) {
    for (const auto& row : kStatDependents) {
        if (SameFigure(row.figure, figure) && RowApplies(row, vars)) return row.stat;
    }
    return std::nullopt;
}

}  // namespace png
