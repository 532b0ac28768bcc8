// The race choice: reset of the previous character, control states, then the roll and the row.
#include <cassert>

#include "rules/race/Race.h"
#include "rules/race/RaceTable.h"

namespace png {

void ChooseRace(GeneratorState& g, RandomSource& random, const std::string& name) {
    if (FindRaceRow(name) == nullptr) {
        assert(false && "the race list holds only the table's races");
        return;
    }

    auto& sheet = g.sheet;
    auto& controls = g.controls;
    const auto& conv = g.conv;

    controls.LevelButtonsEnabled = true;
    controls.OptionEnabled.fill(false);
    sheet.RealmName.clear();
    for (const int slot : {2, 3}) {
        sheet.SecondarySkillName[slot].clear();
        sheet.VariousSkill[slot] = conv.WholeWrite(0);
    }
    controls.ProfessionListEnabled = true;
    controls.ProfessionItems = ProfessionsOpenTo(name);
    controls.ProfessionSelected.clear();
    for (const int special : {0, 1, 2}) sheet.Special[special] = conv.WholeWrite(0);
    sheet.MagicalSkill[2] = conv.WholeWrite(0);
    sheet.PowerPoints = conv.WholeWrite(0);
    RollStats(g, random, name);
    ApplyRaceRow(g, random, name);
}

}  // namespace png
