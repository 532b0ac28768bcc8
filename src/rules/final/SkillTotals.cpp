// The skill totals: stat bonuses and armour penalties added into the figures, power points by
// level, and the weapon captions.
#include <array>
#include <cassert>
#include <string>

#include "rules/final/Final.h"
#include "rules/final/StatDependents.h"

namespace png {

namespace {

// A figure of the totals and what it takes beside its stat's bonus (the armour penalty, or the
// fixed 5 of "Resistenza Fisica").
struct TotalRow {
    FigureRef figure;
    int extra;
};

// clang-format off
constexpr std::array<TotalRow, 27> kTotalRows = std::to_array<TotalRow>({
    // figure                                         extra
    {{FigureGroup::Offense, 0},                       0},
    {{FigureGroup::Offense, 1},                       0},
    {{FigureGroup::Manoeuvre, kNoArmour},             0},
    {{FigureGroup::Manoeuvre, kSoftLeather},        -15},
    {{FigureGroup::Manoeuvre, kRigidLeather},       -30},
    {{FigureGroup::Manoeuvre, kChain},              -45},
    {{FigureGroup::Manoeuvre, kPlate},              -60},
    {{FigureGroup::GeneralSkill, 0},                  0},   // "Arrampicarsi"
    {{FigureGroup::GeneralSkill, 1},                  0},   // "Cavalcare"
    {{FigureGroup::GeneralSkill, 2},                  0},   // "Nuotare"
    {{FigureGroup::GeneralSkill, 3},                  0},   // "Seguire tracce"
    {{FigureGroup::SubterfugeSkill, 0},               0},   // "Cogliere alle spalle": no bonus
    {{FigureGroup::SubterfugeSkill, 1},               0},   // "Nascondersi"
    {{FigureGroup::SubterfugeSkill, 2},               0},   // "Scassinare"
    {{FigureGroup::SubterfugeSkill, 3},               0},   // "Disattivare trappole"
    {{FigureGroup::MagicalSkill, 0},                  0},   // "Lettura Rune"
    {{FigureGroup::MagicalSkill, 1},                  0},   // "Uso Oggetti Magici"
    {{FigureGroup::MagicalSkill, 2},                  0},   // "Incantesimi Diretti"
    {{FigureGroup::VariousSkill, 0},                  0},   // "Percezione"
    {{FigureGroup::VariousSkill, 1},                  5},   // "Resistenza Fisica"
    {{FigureGroup::Special, 0},                       0},   // "Incantesimi Base": no bonus
    {{FigureGroup::Special, 1},                       0},   // "Leadership"
    {{FigureGroup::Special, 2},                       0},   // "Bonus Difensivo"
    {{FigureGroup::Special, 3},                       0},   // "TR Essenza"
    {{FigureGroup::Special, 4},                       0},   // "TR Flusso"
    {{FigureGroup::Special, 5},                       0},   // "TR Veleni"
    {{FigureGroup::Special, 6},                       0},   // "TR Malattie"
});
// clang-format on

int BonusFor(const GeneratorState& g, FigureRef figure) {
    const auto stat = BonusStatOf(figure, g.vars);
    assert(stat.has_value() && "every figure of the totals is in StatDependents");
    if (!stat || *stat == kNoStat) return 0;
    return g.conv.RoundedRead(g.sheet.StatBonus[static_cast<std::size_t>(*stat)]);
}

}  // namespace

void ApplySkillTotals(GeneratorState& g) {
    const auto& conv = g.conv;
    for (const auto& row : kTotalRows) {
        auto& text = FigureText(g.sheet, row.figure);
        // The figure is rounded (halves to even) before the bonus is added: 52.5 + 1 gives 53.
        text = conv.WholeWrite(conv.RoundedRead(text) + BonusFor(g, row.figure) + row.extra);
    }
    g.sheet.PowerPoints =
        conv.WholeWrite(conv.RoundedRead(g.sheet.PowerPoints) * conv.RoundedRead(g.sheet.Level));
}

void SetWeaponCaptions(GeneratorState& g) {
    const auto caption = [](const char* weapon, std::int16_t stat_variable) {
        return std::string(weapon) + " (" +
               kStatNames[static_cast<std::size_t>(WeaponStatIndex(stat_variable))] + ")";
    };
    g.sheet.WeaponCaption[0] = caption("Arma 1°", g.vars.Weapon1Stat);
    g.sheet.WeaponCaption[1] = caption("Arma 2°", g.vars.Weapon2Stat);
}

}  // namespace png
