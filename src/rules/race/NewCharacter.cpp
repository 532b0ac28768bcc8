// The first steps of a race choice: the controls switched for a new character, and what the
// previous character's profession left on the sheet cleared.
#include "rules/race/Race.h"

namespace png {

void OpenProfessionChoice(ControlStates& controls, const RaceRow& row) {
    controls.RaceSelected = row.Name;
    controls.LevelButtonsEnabled = true;
    controls.OptionEnabled.fill(false);
    controls.ProfessionListEnabled = true;
    controls.ProfessionItems = ProfessionsOpenTo(row.Name);
    controls.ProfessionSelected.clear();
}

void ClearProfessionFigures(WindowState& state) {
    auto& sheet = state.sheet;
    const auto& convert = state.convert;
    sheet.RealmName.clear();
    for (const int slot : {2, 3}) {
        sheet.SecondarySkillName[slot].clear();
        sheet.VariousSkill[slot] = convert.WholeWrite(0);
    }
    for (const int special : {0, 1, 2}) sheet.Special[special] = convert.WholeWrite(0);
    sheet.MagicalSkill[2] = convert.WholeWrite(0);
    sheet.PowerPoints = convert.WholeWrite(0);
}

}  // namespace png
