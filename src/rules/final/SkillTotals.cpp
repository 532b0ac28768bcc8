// The skill totals: stat bonuses and armour penalties added into the figures, power points by
// level, and the weapon captions.
#include <algorithm>
#include <array>
#include <string>

#include "rules/final/Final.h"
#include "rules/final/StatDependents.h"
#include "sheet/TableChecks.h"

namespace png {

namespace {

// What a figure of the totals takes beside its stat's bonus: the penalty of the armour its
// manoeuvre is for, or the fixed 5 of "Resistenza Fisica". Every other figure takes nothing more.
struct TotalRow {
    FigureRef Figure;
    int Extra;
};

// clang-format off
constexpr auto kTotalExtras = std::to_array<TotalRow>({
    // figure                                 extra
    {{Field::kManoeuvre, kSoftLeather},      -15},
    {{Field::kManoeuvre, kRigidLeather},     -30},
    {{Field::kManoeuvre, kChain},            -45},
    {{Field::kManoeuvre, kPlate},            -60},
    {{Field::kVariousSkill, kHitPoints},       5},
});
// clang-format on
static_assert(NoKeyTwice(kTotalExtras, [](const TotalRow& row) { return row.Figure; }));
// The totals reach exactly the figures of StatDependents, so an extra elsewhere would be lost.
static_assert(std::ranges::all_of(kTotalExtras, [](const TotalRow& extra) {
    return std::ranges::any_of(
        kStatDependents, [&](const StatDependent& row) { return row.Figure == extra.Figure; });
}));

// Whether an earlier row of StatDependents names the figure of row `i` (the weapon rows stand
// under both "FR" and "AG").
constexpr bool ListedBefore(std::size_t i) {
    for (std::size_t j = 0; j < i; ++j) {
        if (kStatDependents[j].Figure == kStatDependents[i].Figure) return true;
    }
    return false;
}

constexpr std::size_t CountTotalFigures() {
    std::size_t count = 0;
    for (std::size_t i = 0; i < kStatDependents.size(); ++i) count += ListedBefore(i) ? 0 : 1;
    return count;
}

constexpr int ExtraFor(FigureRef figure) {
    for (const auto& row : kTotalExtras) {
        if (row.Figure == figure) return row.Extra;
    }
    return 0;
}

// The figures of the totals, with their extras: those of StatDependents, each once, in the order
// of their first row.
constexpr auto kTotalRows = [] {
    std::array<TotalRow, CountTotalFigures()> rows{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < kStatDependents.size(); ++i) {
        if (ListedBefore(i)) continue;
        rows[next++] = {kStatDependents[i].Figure, ExtraFor(kStatDependents[i].Figure)};
    }
    return rows;
}();

int BonusFor(const SheetState& state, FigureRef figure) {
    // Always found: the figure comes from StatDependents; a weapon's variable selects one of its
    // two rows.
    const auto stat = BonusStatOf(figure, state.vars);
    if (!stat || *stat == kNoStat) return 0;
    return state.convert.RoundedRead(state.sheet.StatBonus[static_cast<std::size_t>(*stat)]);
}

}  // namespace

int TotalsExtraOf(FigureRef figure) { return ExtraFor(figure); }

void ApplySkillTotals(SheetState& state) {
    const auto& convert = state.convert;
    // Each figure reads only itself and the stat bonuses, which the totals leave alone, so the
    // order of the figures does not change the result.
    for (const TotalRow& row : kTotalRows) {
        auto& text = FigureText(state.sheet, row.Figure);
        // The figure is rounded (halves to even) before the bonus is added: 52.5 + 1 gives 53.
        text =
            convert.WholeWrite(convert.RoundedRead(text) + BonusFor(state, row.Figure) + row.Extra);
    }
    state.sheet.PowerPoints = convert.WholeWrite(convert.RoundedRead(state.sheet.PowerPoints) *
                                                 convert.RoundedRead(state.sheet.Level));
}

void SetWeaponCaptions(SheetState& state) {
    const auto caption = [](const char* weapon, std::int16_t stat_variable) {
        return std::string(weapon) + " (" +
               kStatNames[static_cast<std::size_t>(WeaponStatIndex(stat_variable))] + ")";
    };
    state.sheet.WeaponCaption[0] = caption(kWeaponNames[0], state.vars.Weapon1Stat);
    state.sheet.WeaponCaption[1] = caption(kWeaponNames[1], state.vars.Weapon2Stat);
}

}  // namespace png
