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
    {{FigureGroup::kOffense, 0},                       0},
    {{FigureGroup::kOffense, 1},                       0},
    {{FigureGroup::kManoeuvre, kNoArmour},             0},
    {{FigureGroup::kManoeuvre, kSoftLeather},        -15},
    {{FigureGroup::kManoeuvre, kRigidLeather},       -30},
    {{FigureGroup::kManoeuvre, kChain},              -45},
    {{FigureGroup::kManoeuvre, kPlate},              -60},
    {{FigureGroup::kGeneralSkill, 0},                  0},   // "Arrampicarsi"
    {{FigureGroup::kGeneralSkill, 1},                  0},   // "Cavalcare"
    {{FigureGroup::kGeneralSkill, 2},                  0},   // "Nuotare"
    {{FigureGroup::kGeneralSkill, 3},                  0},   // "Seguire tracce"
    {{FigureGroup::kSubterfugeSkill, 0},               0},   // "Cogliere alle spalle": no bonus
    {{FigureGroup::kSubterfugeSkill, 1},               0},   // "Nascondersi"
    {{FigureGroup::kSubterfugeSkill, 2},               0},   // "Scassinare"
    {{FigureGroup::kSubterfugeSkill, 3},               0},   // "Disattivare trappole"
    {{FigureGroup::kMagicalSkill, 0},                  0},   // "Lettura Rune"
    {{FigureGroup::kMagicalSkill, 1},                  0},   // "Uso Oggetti Magici"
    {{FigureGroup::kMagicalSkill, 2},                  0},   // "Incantesimi Diretti"
    {{FigureGroup::kVariousSkill, 0},                  0},   // "Percezione"
    {{FigureGroup::kVariousSkill, 1},                  5},   // "Resistenza Fisica"
    {{FigureGroup::kSpecial, 0},                       0},   // "Incantesimi Base": no bonus
    {{FigureGroup::kSpecial, 1},                       0},   // "Leadership"
    {{FigureGroup::kSpecial, 2},                       0},   // "Bonus Difensivo"
    {{FigureGroup::kSpecial, 3},                       0},   // "TR Essenza"
    {{FigureGroup::kSpecial, 4},                       0},   // "TR Flusso"
    {{FigureGroup::kSpecial, 5},                       0},   // "TR Veleni"
    {{FigureGroup::kSpecial, 6},                       0},   // "TR Malattie"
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
