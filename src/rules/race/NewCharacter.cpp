// The first step of a race choice on the sheet: what the previous character's profession left
// cleared.
#include "rules/race/Race.h"

namespace png {

void ClearProfessionFigures(SheetState& state) {
    auto& sheet = state.sheet;
    const auto& convert = state.convert;
    sheet.RealmName.clear();
    for (const int slot : {kFirstSecondarySkill, kSecondSecondarySkill}) {
        sheet.SecondarySkillName[slot].clear();
        sheet.VariousSkill[slot] = convert.WholeWrite(0);
    }
    for (const int special : {kBaseSpells, kLeadership, kDefensiveBonus}) {
        sheet.Special[special] = convert.WholeWrite(0);
    }
    sheet.MagicalSkill[kDirectedSpells] = convert.WholeWrite(0);
    sheet.PowerPoints = convert.WholeWrite(0);
    // Until its profession, the new character's weapons take no stat and no "+ 15".
    for (std::size_t w = 0; w < sheet.WeaponCaption.size(); ++w) {
        sheet.WeaponCaption[w] = kWeaponNames[w];
    }
}

}  // namespace png
