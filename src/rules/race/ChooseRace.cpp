// The race choice: reset of the previous character, control states, then the roll and the row.
#include "rules/race/Race.h"

namespace png {

// Resets come before the roll: RollStats and then ApplyRaceRow. The row adds its bonus changes to
// the bonuses that RollStats has just written.
void StartCharacter(WindowState& state, RandomSource& random, const RaceRow& row) {
    auto& sheet = state.sheet;
    auto& controls = state.controls;
    const auto& convert = state.convert;

    controls.RaceSelected = row.Name;
    controls.LevelButtonsEnabled = true;
    controls.OptionEnabled.fill(false);
    sheet.RealmName.clear();
    // Slots 2 and 3 are cleared here because the row writes a name or figure only for the
    // secondary skills it has. Races without them would otherwise keep the previous character's.
    for (const int slot : {2, 3}) {
        sheet.SecondarySkillName[slot].clear();
        sheet.VariousSkill[slot] = convert.WholeWrite(0);
    }
    controls.ProfessionListEnabled = true;
    controls.ProfessionItems = ProfessionsOpenTo(row.Name);
    controls.ProfessionSelected.clear();
    // The row writes only Leadership among Special 0 to 2, and only when present.
    for (const int special : {0, 1, 2}) sheet.Special[special] = convert.WholeWrite(0);
    sheet.MagicalSkill[2] = convert.WholeWrite(0);
    sheet.PowerPoints = convert.WholeWrite(0);
    RollStats(state, random, row);
    ApplyRaceRow(state, random, row);
}

}  // namespace png
