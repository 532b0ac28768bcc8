// The roster text: its header row, the character row with its choice of armour, and the reset.
#include "roster/Roster.h"

#include <array>
#include <string_view>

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

}  // namespace

std::string_view ArmourCode(ArmourIndex armour) {
    return kArmourCodes[static_cast<std::size_t>(armour)];
}

void AppendCharacterRow(std::string& roster, const SheetState& state, bool has_profession,
                        ArmourIndex armour) {
    // Built at the end of the roster itself, so a long roster is never copied for one row.
    std::string& out = roster;
    out.append(kRowBreak);
    const auto& s = state.sheet;
    const auto& v = state.vars;
    auto pair = [&out](const std::string& a, const std::string& b) {
        out.append(a).append(kSlash).append(b);
    };
    // A character with no profession chosen has none in its row, whatever the one before it had
    // (a race choice clears the selection, a profession choice sets it).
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

const std::string& RosterHeader() {
    static const std::string header =
        "Razza      Prof.    \t Lvl.\tBO\tBD Ag\tPF\tTA:MM\t IB / ID\tPer/Nsc\tPM/Lst\tFr / Cav\t"
        "Es.Fl.Vl.Ml\r\n";
    return header;
}

bool RosterHoldsMoreThanHeader(std::string_view roster) {
    return !std::string_view(RosterHeader()).starts_with(roster);
}

void SetRosterToHeader(std::string& roster) { roster = RosterHeader(); }

}  // namespace png
