// The skill totals: stat bonuses and armour penalties added into the figures, power points by
// level, and the weapon captions.
#include <algorithm>
#include <array>
#include <string>

#include "rules/final/Final.h"
#include "rules/final/StatDependents.h"

namespace png {

namespace {

// A figure of the totals and what it takes beside its stat's bonus (the armour penalty, or the
// fixed 5 of "Resistenza Fisica").
struct TotalRow {
    FigureRef Figure;
    int Extra;
};

// clang-format off
constexpr std::array<TotalRow, 27> kTotalRows = std::to_array<TotalRow>({
    // figure                                         extra
    {{Field::kOffense, 0},                       0},
    {{Field::kOffense, 1},                       0},
    {{Field::kManoeuvre, kNoArmour},             0},
    {{Field::kManoeuvre, kSoftLeather},        -15},
    {{Field::kManoeuvre, kRigidLeather},       -30},
    {{Field::kManoeuvre, kChain},              -45},
    {{Field::kManoeuvre, kPlate},              -60},
    {{Field::kGeneralSkill, 0},                  0},   // "Arrampicarsi"
    {{Field::kGeneralSkill, 1},                  0},   // "Cavalcare"
    {{Field::kGeneralSkill, 2},                  0},   // "Nuotare"
    {{Field::kGeneralSkill, 3},                  0},   // "Seguire tracce"
    {{Field::kSubterfugeSkill, 0},               0},   // "Cogliere alle spalle": no bonus
    {{Field::kSubterfugeSkill, 1},               0},   // "Nascondersi"
    {{Field::kSubterfugeSkill, 2},               0},   // "Scassinare"
    {{Field::kSubterfugeSkill, 3},               0},   // "Disattivare trappole"
    {{Field::kMagicalSkill, 0},                  0},   // "Lettura Rune"
    {{Field::kMagicalSkill, 1},                  0},   // "Uso Oggetti Magici"
    {{Field::kMagicalSkill, 2},                  0},   // "Incantesimi Diretti"
    {{Field::kVariousSkill, 0},                  0},   // "Percezione"
    {{Field::kVariousSkill, 1},                  5},   // "Resistenza Fisica"
    {{Field::kSpecial, 0},                       0},   // "Incantesimi Base": no bonus
    {{Field::kSpecial, 1},                       0},   // "Leadership"
    {{Field::kSpecial, 2},                       0},   // "Bonus Difensivo"
    {{Field::kSpecial, 3},                       0},   // "TR Essenza"
    {{Field::kSpecial, 4},                       0},   // "TR Flusso"
    {{Field::kSpecial, 5},                       0},   // "TR Veleni"
    {{Field::kSpecial, 6},                       0},   // "TR Malattie"
});
// clang-format on
static_assert(std::ranges::all_of(kTotalRows,
                                  [](const TotalRow& row) { return InRange(row.Figure); }));
// Every figure of the totals takes the bonus of a stat, or of none, by StatDependents.
static_assert(std::ranges::all_of(kTotalRows, [](const TotalRow& total) {
    return std::ranges::any_of(
        kStatDependents, [&](const StatDependent& row) { return row.Figure == total.Figure; });
}));

int BonusFor(const WindowState& state, FigureRef figure) {
    // Always found (checked above); a weapon's variable selects one of its two rows.
    const auto stat = BonusStatOf(figure, state.vars);
    if (!stat || *stat == kNoStat) return 0;
    return state.convert.RoundedRead(state.sheet.StatBonus[static_cast<std::size_t>(*stat)]);
}

}  // namespace

void ApplySkillTotals(WindowState& state) {
    const auto& convert = state.convert;
    for (const auto& row : kTotalRows) {
        auto& text = FigureText(state.sheet, row.Figure);
        // The figure is rounded (halves to even) before the bonus is added: 52.5 + 1 gives 53.
        text =
            convert.WholeWrite(convert.RoundedRead(text) + BonusFor(state, row.Figure) + row.Extra);
    }
    state.sheet.PowerPoints = convert.WholeWrite(convert.RoundedRead(state.sheet.PowerPoints) *
                                                 convert.RoundedRead(state.sheet.Level));
}

void SetWeaponCaptions(WindowState& state) {
    const auto caption = [](const char* weapon, std::int16_t stat_variable) {
        return std::string(weapon) + " (" +
               kStatNames[static_cast<std::size_t>(WeaponStatIndex(stat_variable))] + ")";
    };
    state.sheet.WeaponCaption[0] = caption("Arma 1°", state.vars.Weapon1Stat);
    state.sheet.WeaponCaption[1] = caption("Arma 2°", state.vars.Weapon2Stat);
}

}  // namespace png
