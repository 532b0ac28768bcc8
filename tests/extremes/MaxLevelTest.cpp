// The highest level: every race with every profession stays within 16 bits there, and one
// level more would not.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "roster/Roster.h"
#include "rules/Engine.h"
#include "rules/final/Final.h"
#include "rules/profession/Profession.h"
#include "rules/race/Race.h"
#include "rules/race/RaceTable.h"
#include "support/OnEngine.h"
#include "support/PlainNumber.h"

namespace png {
namespace {

constexpr std::array<const char*, 6> kProfessions = {"Guerriero", "Scout",    "Ranger",
                                                     "Mago",      "Animista", "Bardo"};

// "Arma +15" and "Add. +2" first, so that every later option meets the marked figures.
constexpr std::array<int, kOptionCount> kEveryOption = {18, 17, 0,  1,  2,  3,  4,  5,  6, 7,
                                                        8,  9,  10, 11, 12, 13, 14, 15, 16};

// Makes a character of `race` and `profession` at `level`, set directly since the level buttons
// stop at the highest level, with the rules the window runs for a race and a profession click
// (the profession need not be open to the race), then takes all nineteen options and inserts
// the roster row.
WindowState MakeCharacter(const std::string& race, const std::string& profession, int level) {
    MersenneRandomSource random;
    WindowState state;
    state.vars.RollThreshold = 60;
    test::OnEngine(state, random, [&](Engine& engine) { engine.ChooseRace(race); });
    state.sheet.Level = state.convert.WholeWrite(level);
    state.controls.ProfessionItems = {profession};
    test::OnEngine(state, random, [&](Engine& engine) { engine.ChooseProfession(profession); });
    state.sheet.BackgroundPoints = state.convert.WholeWrite(kOptionCount);
    test::OnEngine(state, [](Engine& engine) {
        for (const int option : kEveryOption) engine.TakeBackgroundOption(option);
        engine.AppendRosterRow();
    });
    return state;
}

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

TEST(HighestLevel, EveryRaceWithEveryProfessionStaysWithinSixteenBits) {
    for (const auto race : kRaceNames) {
        for (const char* profession : kProfessions) {
            SCOPED_TRACE(std::string(race) + " " + profession);
            const WindowState state = MakeCharacter(std::string(race), profession, kMaxLevel);
            EXPECT_EQ(state.convert.saturation_count(), 0u);
            EXPECT_EQ(state.sheet.Level, "3274");
            ExpectPlainFigures(state.sheet);
        }
    }
}

TEST(HighestLevel, OneLevelMoreWouldLeaveSixteenBits) {
    std::vector<std::string> saturated;
    for (const auto race : kRaceNames) {
        for (const char* profession : kProfessions) {
            const WindowState state = MakeCharacter(std::string(race), profession, kMaxLevel + 1);
            if (state.convert.saturation_count() > 0) {
                saturated.push_back(std::string(race) + " " + profession);
            }
        }
    }
    // The "Olog-hai" first weapon starts at 25; a "Guerriero" develops it by 10 a level:
    // 25 + 10 * 3275 = 32775, above 32767 (at 3274 it is 32765).
    EXPECT_NE(std::find(saturated.begin(), saturated.end(), "Olog-hai Guerriero"), saturated.end());
    std::cout << "At level " << kMaxLevel + 1 << ", " << saturated.size()
              << " of 168 race and profession pairs leave 16 bits.\n";
}

TEST(HighestLevel, TheWindowsPathReachesItAndEveryCharacterThereStaysInRange) {
    MersenneRandomSource random;
    Engine engine(random);
    engine.LoadWindow();
    for (int i = 0; i < 4000; ++i) engine.LevelUp();
    EXPECT_EQ(engine.sheet().Level, "3274");
    engine.LevelDown();
    engine.LevelUp();
    EXPECT_EQ(engine.sheet().Level, "3274");

    int characters = 0;
    for (const auto race : kRaceNames) {
        for (const char* profession : kProfessions) {
            engine.ChooseRace(std::string(race));
            engine.ChooseProfession(profession);
            if (engine.controls().ProfessionSelected.empty()) continue;  // not open to it
            SCOPED_TRACE(std::string(race) + " " + profession);
            ++characters;
            for (const int option : kEveryOption) engine.TakeBackgroundOption(option);
            engine.AppendRosterRow();
            EXPECT_EQ(engine.sheet().Level, "3274");
            ExpectPlainFigures(engine.sheet());
        }
    }
    // 18 races offer six professions, "Beorniano" five, "Wose" four, "Contadino" and "Nano"
    // three, three races two and three races one.
    EXPECT_EQ(characters, 18 * 6 + 5 + 4 + 3 + 3 + 3 * 2 + 3 * 1);
    EXPECT_EQ(engine.state().convert.saturation_count(), 0u);
}

}  // namespace
}  // namespace png
