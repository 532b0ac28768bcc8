// Applying a race's row to the sheet, with its one spell-list draw.
#include <array>
#include <cstddef>
#include <span>

#include "rules/race/Race.h"

namespace png {
namespace {

// The figures and the row's values have the same size, or this does not compile.
template <std::size_t N>
void WriteWhole(const Conversions& conv, std::span<std::string, N> figures,
                const std::array<int, N>& values) {
    for (std::size_t k = 0; k < N; ++k) figures[k] = conv.WholeWrite(values[k]);
}

}  // namespace

void ApplyRaceRow(GeneratorState& g, RandomSource& random, const RaceRow& row) {
    auto& sheet = g.sheet;
    const auto& conv = g.conv;

    g.vars.RaceCode = row.Code;
    g.vars.Weapon1Stat = row.Weapon1Stat;
    g.vars.Weapon2Stat = row.Weapon2Stat;
    for (int k = 0; k < kBonusCount; ++k) {
        sheet.StatBonus[k] =
            conv.WholeWrite(conv.RoundedRead(sheet.StatBonus[k]) + row.BonusChange[k]);
    }
    if (row.Leadership) sheet.Special[1] = conv.WholeWrite(*row.Leadership);
    WriteWhole(conv, std::span(sheet.Special).subspan<3, 4>(), row.Resistance);
    WriteWhole(conv, std::span(sheet.Manoeuvre), row.Manoeuvre);
    WriteWhole(conv, std::span(sheet.Offense), row.Offense);
    WriteWhole(conv, std::span(sheet.GeneralSkill), row.GeneralSkill);
    WriteWhole(conv, std::span(sheet.SubterfugeSkill), row.SubterfugeSkill);
    WriteWhole(conv, std::span(sheet.MagicalSkill).first<2>(), row.MagicalSkill);
    WriteWhole(conv, std::span(sheet.VariousSkill).first<2>(), row.VariousSkill);
    for (const SecondarySkill& skill : row.SecondarySkills) {
        if (skill.Slot == 0) continue;
        sheet.SecondarySkillName[skill.Slot] = skill.Name;
        if (skill.Value) sheet.VariousSkill[skill.Slot] = conv.WholeWrite(*skill.Value);
    }
    const bool has_spell_list = ScaledDraw(random.Draw(), 100) < row.SpellListChance;
    sheet.SpellLists = conv.WholeWrite(has_spell_list ? 1 : 0);
    sheet.BackgroundPoints = conv.WholeWrite(row.BackgroundPoints);
}

}  // namespace png
