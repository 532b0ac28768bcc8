// Which figures take the bonus of which stat.
#include "rules/final/StatDependents.h"

namespace png {

// Any value other than 1, not only 0, selects AG.
int WeaponStatIndex(std::int16_t weapon_stat_variable) {
    return weapon_stat_variable == 1 ? kFR : kAG;
}

bool RowApplies(const StatDependent& row, const FormVariables& vars) {
    if (row.Figure.Group != Field::kOffense) return true;
    // Offense index 0 reads Weapon1Stat; any other index reads Weapon2Stat.
    const auto variable = row.Figure.Index == 0 ? vars.Weapon1Stat : vars.Weapon2Stat;
    return WeaponStatIndex(variable) == row.Stat;
}

std::optional<int> BonusStatOf(FigureRef figure, const FormVariables& vars) {
    // The first row that applies decides.
    for (const auto& row : kStatDependents) {
        if (row.Figure == figure && RowApplies(row, vars)) return row.Stat;
    }
    return std::nullopt;
}

}  // namespace png
