// Applying a race's row to the sheet, with its one spell-list draw.
#include <array>
#include <cstddef>
#include <span>

#include "rules/race/Race.h"

namespace png {
namespace {

// The figures and the row's values have the same size, or this does not compile.
template <std::size_t N>
void WriteWhole(const Conversions& convert, std::span<std::string, N> figures,
                const std::array<int, N>& values) {
    // Writes each value at the same index as whole-number text; N is the span's fixed extent, so a
    // subspan chooses which entries are written.
    for (std::size_t k = 0; k < N; ++k) figures[k] = convert.WholeWrite(values[k]);
}

}  // namespace

void ApplyRaceRow(SheetState& state, RandomSource& random, const RaceRow& row) {
    auto& sheet = state.sheet;
    const auto& convert = state.convert;

    state.vars.RaceCode = row.Code;
    state.vars.Weapon1Stat = row.Weapon1Stat;
    state.vars.Weapon2Stat = row.Weapon2Stat;
    for (int k = 0; k < kBonusCount; ++k) {
        // The change is added to the bonus already on the sheet, so RollStats must have run first.
        // For example, a rolled "FR" bonus of 10 with the Hobbit's -20 becomes -10. A second call
        // would add the change again.
        sheet.StatBonus[k] =
            convert.WholeWrite(convert.RoundedRead(sheet.StatBonus[k]) + row.BonusChange[k]);
    }
    if (row.Leadership) sheet.Special[kLeadership] = convert.WholeWrite(*row.Leadership);
    // Writes Special 3 to 6, the four resistances. Special 0 to 2 are left to the caller's reset,
    // except Leadership above.
    WriteWhole(convert, std::span(sheet.Special).subspan<kEssenceResistance, 4>(), row.Resistance);
    WriteWhole(convert, std::span(sheet.Manoeuvre), row.Manoeuvre);
    WriteWhole(convert, std::span(sheet.Offense), row.Offense);
    WriteWhole(convert, std::span(sheet.GeneralSkill), row.GeneralSkill);
    WriteWhole(convert, std::span(sheet.SubterfugeSkill), row.SubterfugeSkill);
    // Only kRuneReading and kMagicItems are written, so kDirectedSpells keeps the value the reset
    // gave it.
    WriteWhole(convert, std::span(sheet.MagicalSkill).first<2>(), row.MagicalSkill);
    WriteWhole(convert, std::span(sheet.VariousSkill).first<2>(), row.VariousSkill);
    for (const SecondarySkill& skill : row.SecondarySkills) {
        // Rows written as {{}} leave both entries at slot 0, so nothing is written for them.
        if (skill.Slot == 0) continue;
        sheet.SecondarySkillName[skill.Slot] = skill.Name;
        // Without a value only the name is set, and the slot keeps its reset figure of 0.
        if (skill.Value) sheet.VariousSkill[skill.Slot] = convert.WholeWrite(*skill.Value);
    }
    // The draw is taken even when SpellListChance is 0.
    const bool has_spell_list = ScaledDraw(random.Draw(), 100) < row.SpellListChance;
    sheet.SpellLists = convert.WholeWrite(has_spell_list ? 1 : 0);
    sheet.BackgroundPoints = convert.WholeWrite(row.BackgroundPoints);
}

}  // namespace png
