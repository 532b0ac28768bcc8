// The roster text: header, character row, armour choice, hand edits and reset.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "roster/Roster.h"
#include "support/OnEngine.h"

namespace png {
namespace {

// The header assembled column by column: the first column is the word "Razza" padded with four
// blanks, two blanks, then "Prof." padded with four blanks.
std::string ExpectedHeader() {
    const std::vector<std::string> columns = {
        "Razza    " + std::string("  ") + "Prof.    ",
        " Lvl.",
        "BO",
        "BD Ag",
        "PF",
        "TA:MM",
        " IB / ID",
        "Per/Nsc",
        "PM/Lst",
        "Fr / Cav",
        "Es.Fl.Vl.Ml",
    };
    std::string header;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) header += '\t';
        header += columns[i];
    }
    return header + "\r\n";
}

// A finished level-3 "Guerriero" whose first weapon and power points carry the options' marks.
WindowState MarkedWarrior() {
    WindowState state;
    state.vars.RaceCode = "Nano      ";
    state.vars.ProfessionCode = "Guerriero";
    state.controls.ProfessionSelected = "Guerriero";
    auto& s = state.sheet;
    s.Level = "3";
    s.Offense = {"57*", "40"};
    s.Special = {"0", "12", "25", "10", "-5", "30", "35"};
    s.StatBonus = {"5", "10", "15", "0", "0", "0"};
    s.VariousSkill = {"20", "45", "0", "0"};
    s.Manoeuvre = {"10", "5", "0", "-10", "-20"};
    s.MagicalSkill = {"0", "0", "-5"};
    s.SubterfugeSkill = {"0", "15", "0", "0"};
    s.PowerPoints = "6 + 2";
    s.SpellLists = "1";
    s.GeneralSkill = {"0", "12", "0", "0"};
    state.roster = RosterHeader();
    return state;
}

// Typed out by hand from the column table: codes keep their trailing blanks, figures are copied
// as they stand, marks included.
const std::string kMarkedWarriorRow =
    "Nano        Guerriero\t 3°\t57* / 40\t25 / 10\t45\tCP:-20\t 0 / -5\t20 / 15\t6 + 2 / 1\t"
    "5 / 12\t10 -5 30 35";

// "Inserisci", through the engine's handler.
void Insert(WindowState& state) {
    test::OnEngine(state, [](Engine& engine) { engine.AppendRosterRow(); });
}

std::vector<std::string> SplitTabs(const std::string& row) {
    std::vector<std::string> columns(1);
    for (char c : row) {
        if (c == '\t') {
            columns.emplace_back();
        } else {
            columns.back() += c;
        }
    }
    return columns;
}

std::string LastRow(const std::string& roster) {
    const auto brk = roster.rfind("\r\n");
    return brk == std::string::npos ? roster : roster.substr(brk + 2);
}

TEST(Roster, HeaderIsElevenColumnsEndingWithCrLf) {
    EXPECT_EQ(RosterHeader(), ExpectedHeader());
    EXPECT_EQ(RosterHeader().substr(0, 20), "Razza      Prof.    ");
}

TEST(Roster, FirstRowFollowsAnEmptyLineAndEndsWithoutLineBreak) {
    auto state = MarkedWarrior();
    state.controls.ResetVisible = true;
    Insert(state);
    EXPECT_EQ(state.roster, ExpectedHeader() + "\r\n" + kMarkedWarriorRow);
    EXPECT_EQ(state.vars.ArmourCode, "CP");
    EXPECT_FALSE(state.controls.ResetVisible);
}

// After a new race and before its profession, the form variables still hold the profession
// code of the character before; the row names no profession, and every other cell is as it was.
TEST(Roster, RowOfACharacterWithoutAProfessionHasAnEmptyProfessionCell) {
    auto state = MarkedWarrior();
    state.controls.ProfessionSelected.clear();
    Insert(state);
    const std::string rest = kMarkedWarriorRow.substr(kMarkedWarriorRow.find('\t'));
    EXPECT_EQ(LastRow(state.roster), "Nano        " + rest);
}

TEST(Roster, RowBeforeAnyRaceCopiesTheStartingTexts) {
    WindowState state;
    state.roster = RosterHeader();
    Insert(state);
    // No profession: the chain takes every armour, since all cost nothing.
    EXPECT_EQ(LastRow(state.roster),
              "  \t 1°\t0 / 0\t0 / 0\t0\tCP:0\t 0 / 0\t0 / 0\t0 / 0\t0 / 0\t0 0 0 0");
}

TEST(Roster, ArmourChoiceByProfession) {
    struct Case {
        const char* profession;
        std::array<const char*, kArmourCount> manoeuvre;
        const char* column;  // "code:figure"
    };
    // clang-format off
    const Case cases[] = {
        // profession   Manoeuvre 0..4                           column
        {"Mago",       {"7",   "100", "100",  "100", "100"},    "NA:7"},
        {"Guerriero",  {"10",  "5",   "0",    "-10", "-20"},    "CP:-20"},
        {"Scout",      {"30",  "20",  "5",    "15",  "0"},      "CM:15"},
        {"Bardo",      {"0",   "20",  "9",    "-1",  "-11"},    "CG:20"},
        {"Bardo",      {"0",   "20",  "10",   "0",   "-10"},    "CP:-10"},
        {"",           {"10",  "5",   "0",    "-10", "-20"},    "CP:-20"},
        {"",           {"30",  "20",  "5",    "15",  "0"},      "CM:15"},
        // The heavier armour is read rounded (9.6 gives 10), the one taken so far exactly
        // (0.4 is more than 10.4 - 10 when rounded, but not exactly).
        {"Guerriero",  {"0",   "20",  "9.6",  "-50", "-50"},    "CR:9.6"},
        {"Scout",      {"0",   "20",  "10.4", "0.4", "-50"},    "CR:10.4"},
        // Only "Cuoio Rinforzato" is weighed, both sides rounded: 20.5 reads 20.
        {"Ranger",     {"0",   "20",  "10",   "100", "100"},    "CR:10"},
        {"Animista",   {"0",   "20",  "9",    "100", "100"},    "CG:20"},
        {"Animista",   {"0",   "20.5","10",   "10",  "10"},     "CR:10"},
        {"Ranger",     {"0",   "0",   "0",    "0",   "0"},      "CR:0"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.profession) + " -> " + c.column);
        WindowState state;
        state.controls.ProfessionSelected = c.profession;
        for (int i = 0; i < kArmourCount; ++i) {
            state.sheet.Manoeuvre[static_cast<std::size_t>(i)] =
                c.manoeuvre[static_cast<std::size_t>(i)];
        }
        Insert(state);
        const auto columns = SplitTabs(LastRow(state.roster));
        ASSERT_EQ(columns.size(), 11u);
        EXPECT_EQ(columns[5], c.column);
        EXPECT_EQ(state.vars.ArmourCode, std::string(c.column).substr(0, 2));
    }
}

TEST(Roster, HandEditsStayAndTheNextRowFollowsThem) {
    auto state = MarkedWarrior();
    state.roster = "Squadra di Bree\r\nriga scritta a mano";
    Insert(state);
    EXPECT_EQ(state.roster, "Squadra di Bree\r\nriga scritta a mano\r\n" + kMarkedWarriorRow);
}

TEST(Roster, TwoInsertsGiveTwoIdenticalRows) {
    auto state = MarkedWarrior();
    Insert(state);
    Insert(state);
    EXPECT_EQ(state.roster,
              ExpectedHeader() + "\r\n" + kMarkedWarriorRow + "\r\n" + kMarkedWarriorRow);
}

TEST(Roster, ResetDiscardsRowsAndHandEdits) {
    auto state = MarkedWarrior();
    Insert(state);
    state.roster += "\r\nnota";
    test::OnEngine(state, [](Engine& engine) {
        engine.RevealResetButton();
        engine.ResetRoster();
    });
    EXPECT_EQ(state.roster, ExpectedHeader());
    EXPECT_FALSE(state.controls.ResetVisible);
}

TEST(Roster, HoldsMoreThanHeaderOnlyWithRowsOrTypedText) {
    const std::string header = ExpectedHeader();
    struct Case {
        const char* what;
        std::string roster;
        bool holds_more;
    };
    const Case cases[] = {
        {"header alone", header, false},
        {"empty", "", false},
        {"header without its line break", header.substr(0, header.size() - 2), false},
        {"a row", header + "\r\n" + kMarkedWarriorRow, true},
        {"one typed blank after it", header + " ", true},
        {"header changed by hand", "X" + header.substr(1), true},
        {"text typed over everything", "nota", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RosterHoldsMoreThanHeader(c.roster), c.holds_more);
    }
}

}  // namespace
}  // namespace png
