// The engine's handlers as the window calls them: roster buttons and background buttons.
#include <gtest/gtest.h>

#include <string>

#include "roster/Roster.h"
#include "rules/Generator.h"
#include "support/ScriptedRandom.h"

namespace png {
namespace {

// The row of the sheet as it stands before any race: empty codes, every figure "0", level 1,
// and with no profession every armour costs nothing, so the heaviest is taken.
const std::string kStartRow =
    "  \t 1°\t0 / 0\t0 / 0\t0\tCP:0\t 0 / 0\t0 / 0\t0 / 0\t0 / 0\t0 0 0 0";

TEST(GeneratorRoster, LoadShowsTheHeaderAndInsertWorksBeforeAnyRace) {
    test::ScriptedRandom random;
    Generator generator(random);
    generator.LoadWindow();
    EXPECT_EQ(generator.roster(), RosterHeader());
    generator.AppendRosterRow();
    EXPECT_EQ(generator.roster(), RosterHeader() + "\r\n" + kStartRow);
    EXPECT_EQ(generator.state().vars.ArmourCode, "CP");
    random.ExpectAllDrawn();
}

TEST(GeneratorRoster, InsertHidesTheResetButtonSoItCannotBePressed) {
    test::ScriptedRandom random;
    Generator generator(random);
    generator.LoadWindow();
    generator.RevealResetButton();
    ASSERT_TRUE(generator.controls().ResetVisible);
    generator.AppendRosterRow();
    EXPECT_FALSE(generator.controls().ResetVisible);
    generator.PressResetButton();
    EXPECT_EQ(generator.roster(), RosterHeader() + "\r\n" + kStartRow);
}

TEST(GeneratorRoster, HandEditsStayUntilReset) {
    test::ScriptedRandom random;
    Generator generator(random);
    generator.LoadWindow();
    generator.SetRosterText("Elenco per la sessione\r\n");
    generator.AppendRosterRow();
    EXPECT_EQ(generator.roster(), "Elenco per la sessione\r\n\r\n" + kStartRow);

    generator.RevealResetButton();
    generator.PressResetButton();
    EXPECT_EQ(generator.roster(), RosterHeader());
    EXPECT_FALSE(generator.controls().ResetVisible);
}

TEST(GeneratorOptions, DisabledOrUnknownButtonsChangeNothing) {
    test::ScriptedRandom random;
    Generator generator(random);
    generator.LoadWindow();
    const auto before = generator.state();
    for (int index : {-1, 0, 13, 18, 19}) {
        SCOPED_TRACE(index);
        generator.TakeBackgroundOption(index);
        EXPECT_EQ(generator.sheet(), before.sheet);
        EXPECT_EQ(generator.controls(), before.controls);
        EXPECT_EQ(generator.state().vars, before.vars);
    }
    random.ExpectAllDrawn();
}

TEST(GeneratorRace, ANameOutsideTheRaceListChangesNothingAndDrawsNothing) {
    test::ScriptedRandom random;
    Generator generator(random);
    generator.LoadWindow();
    const auto before = generator.state();
    for (const char* name : {"", "hobbit", "Elfo", "Hobbit "}) {
        SCOPED_TRACE(name);
        generator.ChooseRace(name);
        EXPECT_EQ(generator.sheet(), before.sheet);
        EXPECT_EQ(generator.controls(), before.controls);
        EXPECT_EQ(generator.state().vars, before.vars);
    }
    random.ExpectAllDrawn();
}

}  // namespace
}  // namespace png
