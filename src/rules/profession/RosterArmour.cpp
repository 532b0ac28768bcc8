// The armour a profession wears in the roster row.
#include "rules/profession/Profession.h"

namespace png {

// Before any profession every armour is weighed, as for the professions that wear the heaviest.
ArmourIndex ChooseRosterArmour(const SheetState& state, std::optional<ProfessionIndex> profession) {
    const RosterArmour rule =
        profession ? kProfessionTable[static_cast<std::size_t>(*profession)].ArmourInRoster
                   : RosterArmour::kHeaviestWorn;
    const auto& manoeuvre = state.sheet.Manoeuvre;
    const auto& convert = state.convert;
    if (rule == RosterArmour::kNone) return kNoArmour;

    ArmourIndex chosen = kSoftLeather;
    if (rule == RosterArmour::kLeather) {
        // Plain int: the same as the 16-bit sum wherever that does not overflow.
        const int rigid = convert.RoundedRead(manoeuvre[kRigidLeather]);
        const int soft = convert.RoundedRead(manoeuvre[kSoftLeather]);
        if (rigid >= soft - 10) chosen = kRigidLeather;
        return chosen;
    }
    // Each heavier armour is weighed against the one taken so far; a step that fails does not
    // stop the next one from being tried.
    for (int i = kRigidLeather; i <= kPlate; ++i) {
        const double heavier = convert.RoundedRead(manoeuvre[static_cast<std::size_t>(i)]);
        const double current = convert.ExactRead(manoeuvre[static_cast<std::size_t>(chosen)]);
        if (heavier >= current - 10) chosen = static_cast<ArmourIndex>(i);
    }
    return chosen;
}

}  // namespace png
