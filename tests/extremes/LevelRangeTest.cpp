// The level's range: "+" runs up to 32767, and a profession or an option whose figures would leave
// the signed 16-bit range at the character's level is taken back whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/LevelSearch.h"
#include "engine/SheetHistory.h"
#include "rules/race/RaceTable.h"
#include "support/EngineState.h"
#include "support/OnEngine.h"
#include "support/PlainNumber.h"

namespace png {
namespace {

constexpr std::array<const char*, 6> kProfessions = {"Guerriero", "Scout",    "Ranger",
                                                     "Mago",      "Animista", "Bardo"};

// Every option once: "Arma +15" (18) and "Add. +2" (17) first, so that every later option meets
// the marked figures, then the others in button order.
constexpr std::array<int, 2> kMarkingOptions = {18, 17};
constexpr auto kEveryOption = [] {
    std::array<int, kOptionCount> order{};
    std::size_t next = 0;
    for (const int option : kMarkingOptions) order[next++] = option;
    for (int option = 0; option < kOptionCount; ++option) {
        if (std::ranges::find(kMarkingOptions, option) == kMarkingOptions.end()) {
            order[next++] = option;
        }
    }
    return order;
}();

// An engine with `race` chosen at `level`, set directly, with `profession` in the profession
// list whether or not the race is offered it.
struct RaceAtLevel {
    RaceAtLevel(const std::string& race, const std::string& profession, int level) {
        WindowState state;
        state.vars.RollThreshold = 60;
        test::OnEngine(state, random, [&](Engine& e) { e.ChooseRace(race); });
        state.sheet.Level = state.convert.WholeWrite(level);
        state.sheet.BackgroundPoints = state.convert.WholeWrite(kOptionCount);
        state.controls.ProfessionItems = {profession};
        engine.emplace(random, state);
    }
    MersenneRandomSource random;
    std::optional<Engine> engine;
};

// Every figure is a plain 16-bit whole number; Offense 0 and PowerPoints may carry their marks.
void ExpectPlainFigures(const CharacterSheet& sheet) {
    test::ForEachFigure(sheet, [](const std::string& name, const std::string& text) {
        auto value = test::PlainWhole(text);
        if (!value && name == "Offense 0") value = test::PlainWholeBefore(text, "*");
        if (!value && name == "PowerPoints") value = test::PlainWholeBefore(text, " + 2");
        EXPECT_TRUE(value && *value >= -32768 && *value <= 32767)
            << name << " is \"" << text << '"';
    });
}

// The profession, then every option and "Inserisci": all taken, every figure within 16 bits.
void ExpectWholeCharacter(Engine& engine, const std::string& profession) {
    ASSERT_EQ(engine.ChooseProfession(profession), ClickOutcome::kTaken);
    for (const int option : kEveryOption) {
        EXPECT_EQ(engine.TakeBackgroundOption(option), ClickOutcome::kTaken) << "option " << option;
    }
    engine.AppendRosterRow();
    ExpectPlainFigures(engine.sheet());
    EXPECT_EQ(engine.sheet().BackgroundPoints, "0");
}

TEST(LevelButtons, PlusRunsUpToTheLargestSixteenBitValueAndStaysThere) {
    MersenneRandomSource random;
    Engine engine(random);
    engine.LoadWindow();
    for (int i = 0; i < 33000; ++i) engine.LevelUp();
    EXPECT_EQ(engine.sheet().Level, "32767");
    engine.LevelDown();
    EXPECT_EQ(engine.sheet().Level, "32766");
    engine.LevelUp();
    engine.LevelUp();
    EXPECT_EQ(engine.sheet().Level, "32767");
    EXPECT_EQ(random.Place(), 0u);
}

// Up to level 3274 every race keeps every figure of every profession, with every option, within
// 16 bits, as the window always allowed.
TEST(LevelGuard, EveryRaceWithEveryProfessionAndOptionWorksAtLevel3274) {
    for (const auto race : kRaceNames) {
        for (const char* profession : kProfessions) {
            SCOPED_TRACE(std::string(race) + " " + profession);
            RaceAtLevel character(std::string(race), profession, 3274);
            ExpectWholeCharacter(*character.engine, profession);
            EXPECT_EQ(character.engine->state().convert.out_of_range_count(), 0u);
        }
    }
}

// Each race and profession up to the level at which the first of its figures would leave 16 bits,
// and one level above, where the click is taken back. Worked by hand from the race rows and the
// development by level; the stat bonuses come later, after every figure has been compressed.
TEST(LevelGuard, AProfessionWorksUpToItsHighestLevelAndIsTakenBackAbove) {
    struct Case {
        const char* race;
        const char* profession;
        int highest;
    };
    const Case cases[] = {
        // First weapon 10 + 10 a level: 32760 at 3275, 32770 at 3276.
        {"Hobbit", "Guerriero", 3275},
        // First weapon 25 + 10 a level: 32765 at 3274, 32775 at 3275.
        {"Olog-hai", "Guerriero", 3274},
        // "Nascondersi" 25 + 10 a level for a "Scout": 32765 at 3274.
        {"Hobbit", "Scout", 3274},
        // First weapon 10 + 10 a level: 32760 at 3275.
        {"Dunedain", "Ranger", 3275},
        // "Incantesimi Diretti" from 0, 10 a level: 32760 at 3276, 32770 at 3277.
        {"Mezzelfo", "Mago", 3276},
        // "Percezione" from 0, 10 a level for a "Bardo": 32760 at 3276.
        {"Dorwinion", "Bardo", 3276},
        // "Cambiare Forma" is 10 per level before its cap of 60 applies: 32760 at 3276.
        {"Beorniano", "Animista", 3276},
        // "Lettura Rune" 10 + 5 a level: 32765 at 6551, 32770 at 6552.
        {"Elfo Noldor", "Animista", 6551},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.race) + " " + c.profession + " at " + std::to_string(c.highest));
        RaceAtLevel highest(c.race, c.profession, c.highest);
        ExpectWholeCharacter(*highest.engine, c.profession);

        RaceAtLevel above(c.race, c.profession, c.highest + 1);
        Engine& engine = *above.engine;
        const test::EngineState before(engine);
        const auto place = above.random.Place();
        EXPECT_EQ(engine.ChooseProfession(c.profession), ClickOutcome::kLevelTooHigh);
        EXPECT_EQ(test::EngineState(engine), before);
        EXPECT_EQ(above.random.Place(), place);

        // The message's level, from just above it and from the top of the range, found on
        // copies: the engine and its random source stay where they were.
        EXPECT_EQ(HighestLevelForProfession(engine, c.profession), c.highest);
        RaceAtLevel top(c.race, c.profession, kMaxLevel);
        EXPECT_EQ(HighestLevelForProfession(*top.engine, c.profession), c.highest);
        EXPECT_EQ(test::EngineState(engine), before);
        EXPECT_EQ(above.random.Place(), place);
        EXPECT_EQ(top.random.Place(), place);
    }
}

// No level is named where none would do: below level 2 there is no lower level to go to.
TEST(LevelSearch, NamesNoLevelWhereThereIsNoneLower) {
    RaceAtLevel first(std::string("Nano"), "Guerriero", 1);
    EXPECT_EQ(HighestLevelForProfession(*first.engine, "Guerriero"), std::nullopt);
}

// An option refused at the character's level: the level named is the highest at which the
// character, made again with its profession and the options taken before, in their order, takes
// that option too. The hand-set "Incantesimi Base" near the top, which a "Mago" raises by 2 a
// level (31965 + 800 = 32765 at level 400), makes "+5 BO/BD" the first choice to fail.
TEST(LevelSearch, AnOptionIsTriedWithTheCharacterMadeAgainFromBeforeItsProfession) {
    MersenneRandomSource random;
    WindowState state;
    state.vars.RollThreshold = 60;
    test::OnEngine(state, random, [&](Engine& e) { e.ChooseRace("Mezzelfo"); });
    state.sheet.Level = state.convert.WholeWrite(400);
    state.sheet.BackgroundPoints = state.convert.WholeWrite(kOptionCount);
    state.sheet.Special[0] = "31965";
    const auto before_profession = random.Place();
    Engine engine(random, state);
    SheetHistory history;
    const auto take = [&](int option) {
        auto outcome = ClickOutcome::kIgnored;
        history.Take(engine, [&] { outcome = engine.TakeBackgroundOption(option); });
        return outcome;
    };
    history.Take(engine, [&] { ASSERT_EQ(engine.ChooseProfession("Mago"), ClickOutcome::kTaken); });
    ASSERT_EQ(take(17), ClickOutcome::kTaken);  // "Add. +2"
    ASSERT_EQ(take(3), ClickOutcome::kTaken);   // "+2 IN"
    const test::EngineState before(engine);
    const auto place = random.Place();
    ASSERT_EQ(take(11), ClickOutcome::kLevelTooHigh);  // "+5 BO/BD"

    const auto highest = HighestLevelForOption(engine, history, 11);
    EXPECT_EQ(test::EngineState(engine), before);
    EXPECT_EQ(random.Place(), place);
    // 31965 + 2 a level + 5 stays within 32767 up to level 398.
    ASSERT_EQ(highest, 398);
    // Made again at that level, the same choices are all taken; one level higher the last is not.
    for (const int level : {*highest, *highest + 1}) {
        SCOPED_TRACE(level);
        MersenneRandomSource again;
        again.Rewind(before_profession);
        WindowState at_level = state;
        at_level.sheet.Level = state.convert.WholeWrite(level);
        Engine made_again(again, at_level);
        ASSERT_EQ(made_again.ChooseProfession("Mago"), ClickOutcome::kTaken);
        ASSERT_EQ(made_again.TakeBackgroundOption(17), ClickOutcome::kTaken);
        ASSERT_EQ(made_again.TakeBackgroundOption(3), ClickOutcome::kTaken);
        EXPECT_EQ(made_again.TakeBackgroundOption(11),
                  level == *highest ? ClickOutcome::kTaken : ClickOutcome::kLevelTooHigh);
    }
    // Without the steps back to the profession, no level can be named.
    EXPECT_EQ(HighestLevelForOption(engine, SheetHistory(), 11), std::nullopt);
}

// An option is taken back whole as a profession is: here "+10 TR" on resistance rolls brought
// to the top of the range by hand.
TEST(LevelGuard, AnOptionThatWouldLeaveSixteenBitsIsTakenBackWhole) {
    RaceAtLevel character("Nano", "Guerriero", 10);
    Engine& engine = *character.engine;
    ASSERT_EQ(engine.ChooseProfession("Guerriero"), ClickOutcome::kTaken);
    WindowState state = engine.state();
    state.sheet.Special[6] = "32760";
    Engine near_the_top(character.random, state);
    const test::EngineState before(near_the_top);
    EXPECT_EQ(near_the_top.TakeBackgroundOption(16), ClickOutcome::kLevelTooHigh);
    EXPECT_EQ(test::EngineState(near_the_top), before);
    EXPECT_TRUE(near_the_top.controls().OptionEnabled[16]);
    EXPECT_EQ(near_the_top.TakeBackgroundOption(15), ClickOutcome::kTaken);  // "+1 Lista Inc."
}

}  // namespace
}  // namespace png
