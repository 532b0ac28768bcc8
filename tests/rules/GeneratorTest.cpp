// The engine's handlers as the window calls them: roster and background buttons, refused
// inputs, and whole sessions under either decimal separator.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "roster/Roster.h"
#include "rules/Generator.h"
#include "rules/race/RaceTable.h"
#include "sheet/Fields.h"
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

std::string WithPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// Every text of the two sheets is the same but for the separator.
void ExpectSameButTheSeparator(const CharacterSheet& comma, const CharacterSheet& point) {
    for (const FieldRow& row : kFields) {
        for (int i = row.First; i < row.Count; ++i) {
            EXPECT_EQ(WithPoint(FigureText(comma, {row.Id, i})), FigureText(point, {row.Id, i}))
                << row.Name << " " << i;
        }
    }
}

// Every character of every race and profession, at level 7 with a few options, made once under
// "." and once under ",": the texts are the same but for the separator.
TEST(GeneratorSession, TheCommaSeparatorMakesTheSameCharacters) {
    MersenneRandomSource point_random;
    MersenneRandomSource comma_random;
    Generator point(point_random, ".");
    Generator comma(comma_random, ",");
    const auto both = [&](auto action) {
        action(point);
        action(comma);
    };

    both([](Generator& g) {
        g.LoadWindow();
        for (int i = 1; i < 7; ++i) g.LevelUp();
    });
    int characters = 0;
    for (const auto race : kRaceNames) {
        for (const std::string& profession : ProfessionsOpenTo(race)) {
            SCOPED_TRACE(std::string(race) + " " + profession);
            both([&](Generator& g) {
                g.ChooseRace(std::string(race));
                g.ChooseProfession(profession);
                for (const int option : {13, 7, 1, 12}) g.TakeBackgroundOption(option);
                g.AppendRosterRow();
            });
            ASSERT_EQ(comma.controls().ProfessionSelected, profession);
            ++characters;
            ExpectSameButTheSeparator(comma.sheet(), point.sheet());
        }
    }
    EXPECT_EQ(characters, 18 * 6 + 5 + 4 + 3 + 3 + 3 * 2 + 3 * 1);
    EXPECT_EQ(point.sheet().Level, "7");
    EXPECT_EQ(WithPoint(comma.roster()), point.roster());
}

// The race tables give multiples of 5, which compress to whole numbers; a skill set by hand to 52
// compresses to a fraction ("Lettura Rune" 52 + 5 = 57 gives 52,8, then + 2L = 54,8), which the
// totals must read in full under "," too: 55 plus the "IN" bonus, not 54.
TEST(GeneratorSession, TheCommaSeparatorReadsACompressedFractionInFull) {
    CharacterSheet sheets[2];
    std::string rosters[2];
    const char* separators[] = {".", ","};
    for (int k = 0; k < 2; ++k) {
        MersenneRandomSource random;
        Generator chooser(random, separators[k]);
        chooser.LoadWindow();
        chooser.ChooseRace("Elfo Noldor");
        GeneratorState state = chooser.state();
        state.sheet.MagicalSkill[0] = "52";
        Generator generator(random, state);
        generator.ChooseProfession("Mago");
        generator.TakeBackgroundOption(3);  // "+2 IN"
        generator.AppendRosterRow();
        sheets[k] = generator.sheet();
        rosters[k] = generator.roster();
    }
    const int in_bonus = std::stoi(sheets[0].StatBonus[kIN]);
    EXPECT_EQ(sheets[0].MagicalSkill[0], std::to_string(55 + in_bonus));
    ExpectSameButTheSeparator(sheets[1], sheets[0]);
    EXPECT_EQ(WithPoint(rosters[1]), rosters[0]);
}

}  // namespace
}  // namespace png
