// The roster text: its header row, the character row with its choice of armour, and the reset.
#include "roster/Roster.h"

#include <array>
#include <string_view>

#include "rules/profession/ProfessionTables.h"

namespace png {

namespace {

constexpr std::string_view kRowBreak = "\r\n";
constexpr std::string_view kTab = "\t";
constexpr std::string_view kSlash = " / ";

// clang-format off
// Roster code of each armour, by Manoeuvre column.
constexpr auto kArmourCodes = std::to_array<std::string_view>({
    "NA",  // "Nesuna Armatura"
    "CG",  // "Cuoio Grezzo"
    "CR",  // "Cuoio Rinforzato"
    "CM",  // "Corazza di Maglia"
    "CP",  // "Corazza di Piastre"
});
// clang-format on
static_assert(kArmourCodes.size() == kArmourCount);

// The heaviest armour worth wearing, by the armour rule of the profession selected in the
// profession list. Before any profession every armour is weighed, as for the professions that
// wear the heaviest.
int ChooseArmour(const WindowState& state) {
    const auto profession = FindProfession(state.controls.ProfessionSelected);
    const ArmourRule rule = profession
                                ? kProfessionTable[static_cast<std::size_t>(*profession)].Armour
                                : ArmourRule::kHeaviestWorn;
    const auto& manoeuvre = state.sheet.Manoeuvre;
    const auto& convert = state.convert;
    if (rule == ArmourRule::kNone) return kNoArmour;

    int chosen = kSoftLeather;
    if (rule == ArmourRule::kLeather) {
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
        if (heavier >= current - 10) chosen = i;
    }
    return chosen;
}

// Appends the character's row, each figure copied as the sheet holds it.
void AppendCharacterRow(const WindowState& state, int armour, std::string& out) {
    const auto& s = state.sheet;
    const auto& v = state.vars;
    auto pair = [&out](const std::string& a, const std::string& b) {
        out.append(a).append(kSlash).append(b);
    };
    // A character with no profession chosen has none in its row, whatever the one before it had.
    const bool has_profession = FindProfession(state.controls.ProfessionSelected).has_value();
    out.append(v.RaceCode).append("  ");
    if (has_profession) out.append(v.ProfessionCode);
    out.append(kTab);
    out.append(" ").append(s.Level).append("°").append(kTab);
    pair(s.Offense[0], s.Offense[1]);
    out.append(kTab);
    pair(s.Special[2], s.StatBonus[kAG]);
    out.append(kTab);
    out.append(s.VariousSkill[1]).append(kTab);
    out.append(v.ArmourCode).append(":").append(s.Manoeuvre[static_cast<std::size_t>(armour)]);
    out.append(kTab).append(" ");
    pair(s.Special[0], s.MagicalSkill[2]);
    out.append(kTab);
    pair(s.VariousSkill[0], s.SubterfugeSkill[1]);
    out.append(kTab);
    pair(s.PowerPoints, s.SpellLists);
    out.append(kTab);
    pair(s.StatBonus[kFR], s.GeneralSkill[1]);
    out.append(kTab);
    out.append(s.Special[3]).append(" ").append(s.Special[4]).append(" ");
    out.append(s.Special[5]).append(" ").append(s.Special[6]);
}

}  // namespace

const std::string& RosterHeader() {
    static const std::string header =
        "Razza      Prof.    \t Lvl.\tBO\tBD Ag\tPF\tTA:MM\t IB / ID\tPer/Nsc\tPM/Lst\tFr / Cav\t"
        "Es.Fl.Vl.Ml\r\n";
    return header;
}

bool RosterHoldsMoreThanHeader(std::string_view roster) {
    return !std::string_view(RosterHeader()).starts_with(roster);
}

void ResetRoster(WindowState& state) { state.roster = RosterHeader(); }

void InsertCharacter(WindowState& state) {
    state.controls.ResetVisible = false;

    const int armour = ChooseArmour(state);
    state.vars.ArmourCode = kArmourCodes[static_cast<std::size_t>(armour)];

    // Built at the end of the roster itself, so a long roster is never copied for one row.
    state.roster.append(kRowBreak);
    AppendCharacterRow(state, armour, state.roster);
}

void ShowResetButton(WindowState& state) { state.controls.ResetVisible = true; }

void ClearRoster(WindowState& state) {
    ResetRoster(state);
    state.controls.ResetVisible = false;
}

}  // namespace png
