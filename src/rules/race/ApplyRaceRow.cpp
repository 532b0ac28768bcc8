// Applying a race's row to the sheet, with its one spell-list draw.
#include <cassert>
#include <cstddef>
#include <span>

#include "rules/race/Race.h"

namespace png {
namespace {

void WriteWhole(const Conversions& conv, std::span<std::string> figures,
                std::span<const int> values) {
    assert(figures.size() == values.size());
    for (std::size_t k = 0; k < values.size(); ++k) figures[k] = conv.WholeWrite(values[k]);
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
    WriteWhole(conv, std::span(sheet.Special).subspan(3, 4), row.Resistance);
    WriteWhole(conv, sheet.Manoeuvre, row.Manoeuvre);
    WriteWhole(conv, sheet.Offense, row.Offense);
    WriteWhole(conv, sheet.GeneralSkill, row.GeneralSkill);
    WriteWhole(conv, sheet.SubterfugeSkill, row.SubterfugeSkill);
    WriteWhole(conv, std::span(sheet.MagicalSkill).first(2), row.MagicalSkill);
    WriteWhole(conv, std::span(sheet.VariousSkill).first(2), row.VariousSkill);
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
