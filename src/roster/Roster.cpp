// The roster text: its columns, its header row, the character row with its choice of armour, and
// the reset.
#include "roster/Roster.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace png {

namespace {

constexpr std::string_view kRowBreak = "\r\n";
constexpr std::string_view kTab = "\t";
constexpr std::string_view kSlash = " / ";

// Roster code of each armour, by Manoeuvre column: kNoArmour to kPlate.
constexpr auto kArmourCodes = std::to_array<std::string_view>({"NA", "CG", "CR", "CM", "CP"});
static_assert(kArmourCodes.size() == kArmourCount);

}  // namespace

std::string_view ArmourCode(ArmourIndex armour) {
    return kArmourCodes[static_cast<std::size_t>(armour)];
}

namespace {

// A cell of two figures: "a / b".
void Pair(std::string& out, const std::string& a, const std::string& b) {
    out.append(a).append(kSlash).append(b);
}

using Row = CharacterRowSource;

// clang-format off
// The roster's columns, left to right: the header's cell, what the legend says the column holds,
// and what a character row writes in it. Every figure is copied as the sheet holds it.
constexpr auto kColumns = std::to_array<RosterColumn>({
    {"Razza      Prof.    ", "razza e professione",
     [](std::string& out, const Row& row) {
         // A character with no profession chosen has none in its row, whatever the one before it
         // had (a race choice clears the selection, a profession choice sets it).
         out.append(row.state.vars.RaceCode).append("  ");
         if (row.has_profession) out.append(row.state.vars.ProfessionCode);
     }},
    {" Lvl.", "livello",
     [](std::string& out, const Row& row) { out.append(" ").append(row.state.sheet.Level).append("°"); }},
    {"BO", "bonus offensivo della prima / della seconda arma (57* dopo \"Arma +15\")",
     [](std::string& out, const Row& row) {
         Pair(out, row.state.sheet.Offense[kFirstWeapon], row.state.sheet.Offense[kSecondWeapon]);
     }},
    {"BD Ag", "bonus difensivo / bonus di AG",
     [](std::string& out, const Row& row) {
         Pair(out, row.state.sheet.Special[kDefensiveBonus], row.state.sheet.StatBonus[kAG]);
     }},
    {"PF", "punti ferita (Resistenza Fisica)",
     [](std::string& out, const Row& row) { out.append(row.state.sheet.VariousSkill[kHitPoints]); }},
    {"TA:MM", "armatura scelta per il personaggio e il suo movimento e manovra",
     [](std::string& out, const Row& row) {
         out.append(row.state.vars.ArmourCode).append(":");
         out.append(row.state.sheet.Manoeuvre[static_cast<std::size_t>(row.armour)]);
     }},
    {" IB / ID", "Incantesimi Base / Incantesimi Diretti",
     [](std::string& out, const Row& row) {
         out.append(" ");
         Pair(out, row.state.sheet.Special[kBaseSpells], row.state.sheet.MagicalSkill[kDirectedSpells]);
     }},
    {"Per/Nsc", "Percezione / Nascondersi",
     [](std::string& out, const Row& row) {
         Pair(out, row.state.sheet.VariousSkill[kPerception], row.state.sheet.SubterfugeSkill[kHiding]);
     }},
    {"PM/Lst", "punti magia / liste di incantesimi (6 + 2 dopo \"Add. +2\")",
     [](std::string& out, const Row& row) {
         Pair(out, row.state.sheet.PowerPoints, row.state.sheet.SpellLists);
     }},
    {"Fr / Cav", "bonus di FR / Cavalcare",
     [](std::string& out, const Row& row) {
         Pair(out, row.state.sheet.StatBonus[kFR], row.state.sheet.GeneralSkill[kRiding]);
     }},
    {"Es.Fl.Vl.Ml", "tiri resistenza contro Essenza, Flusso, veleni e malattie",
     [](std::string& out, const Row& row) {
         const auto& special = row.state.sheet.Special;
         out.append(special[kEssenceResistance]).append(" ");
         out.append(special[kChannelingResistance]).append(" ");
         out.append(special[kPoisonResistance]).append(" ");
         out.append(special[kDiseaseResistance]);
     }},
});
// clang-format on
// A header cell holds no TAB and no line break, which would split a column or the row.
static_assert(std::ranges::none_of(kColumns, [](const RosterColumn& column) {
    return column.Header.find_first_of("\t\r\n") != std::string_view::npos;
}));

// The header row: the columns' cells between TABs.
std::string MakeHeader() {
    std::string header;
    for (const RosterColumn& column : kColumns) {
        if (!header.empty()) header.append(kTab);
        header.append(column.Header);
    }
    return header.append(kRowBreak);
}

}  // namespace

std::span<const RosterColumn> RosterColumns() { return kColumns; }

void AppendCharacterRow(std::string& roster, const SheetState& state, bool has_profession,
                        ArmourIndex armour) {
    // Built at the end of the roster itself, so a long roster is never copied for one row.
    roster.append(kRowBreak);
    const Row row{state, has_profession, armour};
    for (std::size_t k = 0; k < kColumns.size(); ++k) {
        if (k > 0) roster.append(kTab);
        kColumns[k].Write(roster, row);
    }
}

const std::string& RosterHeader() {
    static const std::string header = MakeHeader();
    return header;
}

bool RosterHoldsMoreThanHeader(std::string_view roster) {
    return !std::string_view(RosterHeader()).starts_with(roster);
}

void SetRosterToHeader(std::string& roster) { roster = RosterHeader(); }

}  // namespace png
