// The engine's handlers as the window calls them: roster and background buttons, refused
// inputs, and whole sessions under either decimal separator.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "roster/Roster.h"
#include "rules/race/RaceTable.h"
#include "sheet/Fields.h"
#include "support/EngineState.h"
#include "support/ScriptedRandom.h"

namespace png {
namespace {

// The row of the sheet as it stands before any race: empty codes, every figure "0", level 1,
// and with no profession every armour costs nothing, so the heaviest is taken.
const std::string kStartRow =
    "  \t 1°\t0 / 0\t0 / 0\t0\tCP:0\t 0 / 0\t0 / 0\t0 / 0\t0 / 0\t0 0 0 0";

TEST(EngineRoster, LoadShowsTheHeaderAndInsertWorksBeforeAnyRace) {
    test::ScriptedRandom random;
    Engine engine(random);
    engine.LoadWindow();
    EXPECT_EQ(engine.roster(), RosterHeader());
    engine.AppendRosterRow();
    EXPECT_EQ(engine.roster(), RosterHeader() + "\r\n" + kStartRow);
    EXPECT_EQ(engine.state().vars.ArmourCode, "CP");
    random.ExpectAllDrawn();
}

TEST(EngineRoster, InsertHidesTheResetButtonSoItCannotBePressed) {
    test::ScriptedRandom random;
    Engine engine(random);
    engine.LoadWindow();
    engine.RevealResetButton();
    ASSERT_TRUE(engine.controls().ResetVisible);
    engine.AppendRosterRow();
    EXPECT_FALSE(engine.controls().ResetVisible);
    engine.ResetRoster();
    EXPECT_EQ(engine.roster(), RosterHeader() + "\r\n" + kStartRow);
}

TEST(EngineRoster, HandEditsStayUntilReset) {
    test::ScriptedRandom random;
    Engine engine(random);
    engine.LoadWindow();
    engine.SetRosterText("Elenco per la sessione\r\n");
    engine.AppendRosterRow();
    EXPECT_EQ(engine.roster(), "Elenco per la sessione\r\n\r\n" + kStartRow);

    engine.RevealResetButton();
    engine.ResetRoster();
    EXPECT_EQ(engine.roster(), RosterHeader());
    EXPECT_FALSE(engine.controls().ResetVisible);
}

TEST(EngineOptions, DisabledOrUnknownButtonsChangeNothing) {
    test::ScriptedRandom random;
    Engine engine(random);
    engine.LoadWindow();
    const test::EngineState before(engine);
    for (int index : {-1, 0, 13, kOptionCount - 1, kOptionCount}) {
        SCOPED_TRACE(index);
        engine.TakeBackgroundOption(index);
        EXPECT_TRUE(test::EngineState(engine) == before);
    }
    random.ExpectAllDrawn();
}

// Several levels at once (Page Up, Page Down) go as far as they can within 1 to 32767.
TEST(EngineLevel, StepsOfSeveralLevelsStopAtTheEndsOfTheRange) {
    struct Case {
        int from;
        int levels;  // up when positive
        int to;
    };
    // clang-format off
    const Case cases[] = {
        {    1,  10,    11},
        {   11, -10,     1},
        {    5, -10,     1},  // as far down as it goes
        {    1, -10,     1},
        {32760,  10, 32767},  // as far up as it goes
        {32767,  10, 32767},
        {32767, -10, 32757},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.levels));
        test::ScriptedRandom random;
        Engine engine(random);
        engine.LoadWindow();
        for (int level = 1; level < c.from; ++level) engine.LevelUp();
        ASSERT_EQ(engine.sheet().Level, std::to_string(c.from));
        if (c.levels > 0) {
            engine.LevelUpBy(c.levels);
        } else {
            engine.LevelDownBy(-c.levels);
        }
        EXPECT_EQ(engine.sheet().Level, std::to_string(c.to));
        random.ExpectAllDrawn();
    }
}

TEST(EngineRace, ANameOutsideTheRaceListChangesNothingAndDrawsNothing) {
    test::ScriptedRandom random;
    Engine engine(random);
    engine.LoadWindow();
    const test::EngineState before(engine);
    for (const char* name : {"", "hobbit", "Elfo", "Hobbit "}) {
        SCOPED_TRACE(name);
        engine.ChooseRace(name);
        EXPECT_TRUE(test::EngineState(engine) == before);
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
TEST(EngineSession, TheCommaSeparatorMakesTheSameCharacters) {
    MersenneRandomSource point_random;
    MersenneRandomSource comma_random;
    Engine point(point_random, ".");
    Engine comma(comma_random, ",");
    const auto both = [&](auto action) {
        action(point);
        action(comma);
    };

    both([](Engine& engine) {
        engine.LoadWindow();
        for (int i = 1; i < 7; ++i) engine.LevelUp();
    });
    int characters = 0;
    for (const auto race : kRaceNames) {
        for (const std::string& profession : ProfessionsOpenTo(race)) {
            SCOPED_TRACE(std::string(race) + " " + profession);
            both([&](Engine& engine) {
                engine.ChooseRace(std::string(race));
                engine.ChooseProfession(profession);
                for (const int option : {13, 7, 1, 12}) engine.TakeBackgroundOption(option);
                engine.AppendRosterRow();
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
TEST(EngineSession, TheCommaSeparatorReadsACompressedFractionInFull) {
    CharacterSheet sheets[2];
    std::string rosters[2];
    const char* separators[] = {".", ","};
    for (int k = 0; k < 2; ++k) {
        MersenneRandomSource random;
        Engine chooser(random, separators[k]);
        chooser.LoadWindow();
        chooser.ChooseRace("Elfo Noldor");
        WindowState state = chooser.state();
        state.sheet.MagicalSkill[0] = "52";
        Engine engine(random, state);
        engine.ChooseProfession("Mago");
        engine.TakeBackgroundOption(3);  // "+2 IN"
        engine.AppendRosterRow();
        sheets[k] = engine.sheet();
        rosters[k] = engine.roster();
    }
    const int in_bonus = std::stoi(sheets[0].StatBonus[kIN]);
    EXPECT_EQ(sheets[0].MagicalSkill[0], std::to_string(55 + in_bonus));
    ExpectSameButTheSeparator(sheets[1], sheets[0]);
    EXPECT_EQ(WithPoint(rosters[1]), rosters[0]);
}

// A restore brings back the sheet, its controls and the random source's place, and leaves the
// roster and its row's armour alone: the same clicks after it give the same figures again.
TEST(EngineSnapshot, RestoreRepeatsTheSameCharacterAndKeepsTheRoster) {
    MersenneRandomSource random;
    Engine engine(random);
    engine.LoadWindow();
    engine.LevelUp();
    engine.ChooseRace("Nano");
    const SheetSnapshot before = engine.Snapshot();

    engine.ChooseProfession("Guerriero");
    engine.TakeBackgroundOption(13);
    const CharacterSheet first = engine.sheet();
    engine.AppendRosterRow();
    const std::string roster = engine.roster();
    const std::string armour = engine.state().vars.ArmourCode;
    ASSERT_NE(armour, before.vars.ArmourCode);

    engine.Restore(before);
    SheetSnapshot expected = before;
    expected.vars.ArmourCode = armour;  // the armour of the row inserted, as the roster has it
    EXPECT_EQ(engine.Snapshot(), expected);
    EXPECT_EQ(engine.roster(), roster);
    engine.ChooseProfession("Guerriero");
    engine.TakeBackgroundOption(13);
    EXPECT_EQ(engine.sheet(), first);
}

}  // namespace
}  // namespace png
