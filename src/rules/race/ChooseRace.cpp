// The race choice: reset of the previous character, control states, then the roll and the row.
#include "rules/race/Race.h"

namespace png {

void StartCharacter(GeneratorState& g, RandomSource& random, const RaceRow& row) {
    auto& sheet = g.sheet;
    auto& controls = g.controls;
    const auto& conv = g.conv;

    controls.RaceSelected = row.Name;
    controls.LevelButtonsEnabled = true;
    controls.OptionEnabled.fill(false);
    sheet.RealmName.clear();
    for (const int slot : {2, 3}) {
        sheet.SecondarySkillName[slot].clear();
        sheet.VariousSkill[slot] = conv.WholeWrite(0);
    }
    controls.ProfessionListEnabled = true;
    controls.ProfessionItems = ProfessionsOpenTo(row.Name);
    controls.ProfessionSelected.clear();
    for (const int special : {0, 1, 2}) sheet.Special[special] = conv.WholeWrite(0);
    sheet.MagicalSkill[2] = conv.WholeWrite(0);
    sheet.PowerPoints = conv.WholeWrite(0);
    RollStats(g, random, row);
    ApplyRaceRow(g, random, row);
}

}  // namespace png
