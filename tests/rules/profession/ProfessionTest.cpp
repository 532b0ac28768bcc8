// The profession click on sheets set up by hand: code and controls through the handler, then the
// profession's own part (DevelopProfession): prime stat, realm and power points, armour,
// development and compression, hit-point dice, level bonuses and spell lists.
// Expected values are worked out by hand from the rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "rules/profession/Profession.h"
#include "support/ScriptedRandom.h"

namespace png {
namespace {

using test::DrawFor;
using test::ScriptedRandom;

const std::vector<std::string> kAllProfessions = {"Guerriero", "Scout",    "Ranger",
                                                  "Mago",      "Animista", "Bardo"};

// A source for tests about anything but the draws: every die shows 5 and every spell-list
// trial shows 45 (a failure for both "Ranger" and "Bardo").
class SteadyRandom final : public RandomSource {
  public:
    float Draw() override {
        ++drawn_;
        return 0.445f;
    }
    std::uint64_t Place() const override { return drawn_; }
    void Rewind(std::uint64_t place) override { drawn_ = place; }
    std::unique_ptr<RandomSource> Copy() const override {
        return std::make_unique<SteadyRandom>(*this);
    }

  private:
    std::uint64_t drawn_ = 0;
};

// The profession named `name`, which must be one of the six.
ProfessionIndex P(const std::string& name) {
    const auto profession = FindProfession(name);
    EXPECT_TRUE(profession.has_value()) << name;
    return profession.value_or(kGuerriero);
}

// A sheet as the race step leaves it, at `level`, with every figure 0.
WindowState StateAtLevel(int level) {
    WindowState state;
    state.sheet.Level = std::to_string(level);
    state.controls.ProfessionItems = kAllProfessions;
    return state;
}

TEST(ChooseProfession, RecordsThePaddedCodeAndSwitchesTheControls) {
    struct Case {
        const char* name;
        const char* code;
    };
    for (const Case c :
         {Case{"Guerriero", "Guerriero"}, Case{"Scout", "Scout    "}, Case{"Ranger", "Ranger   "},
          Case{"Mago", "Mago     "}, Case{"Animista", "Animista "}, Case{"Bardo", "Bardo    "}}) {
        SCOPED_TRACE(c.name);
        WindowState state = StateAtLevel(1);
        state.vars.ProfessionCode = "Guerriero";  // the previous character's
        SteadyRandom random;
        Engine engine(random, state);
        engine.ChooseProfession(c.name);
        EXPECT_EQ(engine.state().vars.ProfessionCode, c.code);
        EXPECT_EQ(engine.state().vars.ProfessionCode.size(), 9u);
        const ControlStates& controls = engine.controls();
        EXPECT_FALSE(controls.LevelButtonsEnabled);
        EXPECT_FALSE(controls.ProfessionListEnabled);
        for (bool enabled : controls.OptionEnabled) EXPECT_TRUE(enabled);
        EXPECT_EQ(controls.ProfessionSelected, c.name);
        EXPECT_EQ(controls.ProfessionItems, kAllProfessions);
    }
}

TEST(ChooseProfession, AnotherNameChangesNothingAndDrawsNothing) {
    // Also a name that the list holds but that is no profession: the handler neither selects it
    // nor runs the totals.
    for (const char* name : {"guerriero", "Guerriero ", "Mago     ", "", "Nano"}) {
        SCOPED_TRACE(name);
        WindowState before = StateAtLevel(3);
        before.controls.ProfessionItems.push_back(name);
        ScriptedRandom random;
        Engine engine(random, before);
        engine.ChooseProfession(name);
        random.ExpectAllDrawn();
        EXPECT_EQ(engine.sheet(), before.sheet);
        EXPECT_EQ(engine.state().vars, before.vars);
        EXPECT_EQ(engine.controls(), before.controls);
    }
}

TEST(ChooseProfession, RaisesOnlyThePrimeStatToNinety) {
    struct Case {
        const char* profession;
        int stat;
        const char* value;
        const char* bonus;
        const char* value_after;
        const char* bonus_after;
    };
    const Case cases[] = {
        {"Guerriero", kFR, "74", "0", "90", "10"},  // below 75: +10
        {"Scout", kAG, "75", "5", "90", "10"},      // 75 itself: +5
        {"Ranger", kCO, "89", "5", "90", "10"},
        {"Animista", kIT, "60", "-5", "90", "5"},     // a race's negative bonus, raised
        {"Guerriero", kFR, "74.5", "0", "90", "10"},  // exact read: 74.5 is below 75
        {"Mago", kIN, "89.5", "5", "90", "10"},       // exact read: 89.5 is below 90
        {"Mago", kIN, "90", "10", "90", "10"},        // 90 or more: nothing
        {"Bardo", kPR, "95", "15", "95", "15"},
        {"Scout", kAG, "102", "35", "102", "35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profession) + " " + c.value);
        WindowState state = StateAtLevel(1);
        state.sheet.Stat = {"61", "62", "63", "64", "65", "66", "67"};
        state.sheet.StatBonus = {"1", "2", "3", "4", "5", "6"};
        const auto i = static_cast<std::size_t>(c.stat);
        state.sheet.Stat[i] = c.value;
        state.sheet.StatBonus[i] = c.bonus;
        auto stats = state.sheet.Stat;
        auto bonuses = state.sheet.StatBonus;
        stats[i] = c.value_after;
        bonuses[i] = c.bonus_after;

        SteadyRandom random;
        DevelopProfession(state, random, P(c.profession));
        EXPECT_EQ(state.sheet.Stat, stats);
        EXPECT_EQ(state.sheet.StatBonus, bonuses);
    }
}

TEST(ChooseProfession, RealmAndRealmStat) {
    struct Case {
        const char* profession;
        const char* in;
        const char* it;
        const char* realm;
        std::int16_t realm_stat_after;  // RealmStat starts at 7, a value no rule writes
        const char* power_points;
    };
    const Case cases[] = {
        {"Guerriero", "80", "80", "Essenza", 3, "1"},  // a tie goes to "Essenza"
        {"Scout", "80", "80", "Flusso", 4, "1"},       // a tie goes to "Flusso"
        {"Guerriero", "60", "96", "Flusso", 4, "2"},  {"Guerriero", "96", "95", "Essenza", 3, "2"},
        {"Scout", "81", "80", "Essenza", 3, "1"},     {"Scout", "60", "100", "Flusso", 4, "3"},
        {"Ranger", "102", "60", "Flusso", 7, "0"},    // IT 60: no power points
        {"Animista", "102", "60", "Flusso", 7, "1"},  // IT raised to 90 first
        {"Mago", "60", "102", "Essenza", 7, "1"},     // IN raised to 90 first
        {"Bardo", "74", "102", "Essenza", 7, "0"},    // IN 74: no power points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profession) + " IN " + c.in + " IT " + c.it);
        WindowState state = StateAtLevel(1);
        state.vars.RealmStat = 7;
        state.sheet.Stat[kIN] = c.in;
        state.sheet.Stat[kIT] = c.it;
        SteadyRandom random;
        DevelopProfession(state, random, P(c.profession));
        EXPECT_EQ(state.sheet.RealmName, c.realm);
        EXPECT_EQ(state.vars.RealmStat, c.realm_stat_after);
        EXPECT_EQ(state.sheet.PowerPoints, c.power_points);
    }
}

TEST(ChooseProfession, PowerPointsPerLevelFromTheRoundedRealmStat) {
    struct Case {
        const char* in;
        const char* power_points;
    };
    // A "Bardo": its realm stat IN is not its prime stat, so IN stays as given.
    const Case cases[] = {
        {"74", "9"},  {"74.5", "9"},  // rounds to 74: PowerPoints not written
        {"75", "1"},  {"94", "1"},   {"95", "2"},  {"99", "2"}, {"99.5", "3"},  // rounds to 100
        {"100", "3"}, {"101", "3"},  {"102", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        WindowState state = StateAtLevel(1);
        state.sheet.PowerPoints = "9";  // shows whether the rule wrote it
        state.sheet.Stat[kIN] = c.in;
        SteadyRandom random;
        DevelopProfession(state, random, P("Bardo"));
        EXPECT_EQ(state.sheet.PowerPoints, c.power_points);
    }
}

TEST(ChooseProfession, CompressesAboveFiftyAndCutsAtSixty) {
    struct Case {
        const char* before;
        const char* after;
    };
    // An "Animista" compresses its second weapon without developing it or adding to it.
    const Case cases[] = {
        {"0", "0"},   {"49", "49"},   {"50", "50"}, {"51", "50.4"}, {"55", "52"},
        {"60", "54"}, {"74", "59.6"}, {"75", "60"}, {"76", "60"},   {"100", "60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        WindowState state = StateAtLevel(1);
        state.sheet.Offense[1] = c.before;
        SteadyRandom random;
        DevelopProfession(state, random, P("Animista"));
        EXPECT_EQ(state.sheet.Offense[1], c.after);
    }
}

TEST(ChooseProfession, CompressionWritesTheLocaleSeparator) {
    WindowState state = StateAtLevel(1);
    state.convert = Conversions(",");
    state.sheet.Offense[1] = "51";
    SteadyRandom random;
    DevelopProfession(state, random, P("Animista"));
    EXPECT_EQ(state.sheet.Offense[1], "50,4");
}

TEST(ChooseProfession, OnlyTheGroupsAProfessionDevelopsAreCompressed) {
    SteadyRandom random;
    {
        SCOPED_TRACE("Guerriero: no magical skill");
        WindowState state = StateAtLevel(1);
        state.sheet.MagicalSkill = {"70", "70", "70"};
        state.sheet.VariousSkill[2] = "70";
        state.sheet.VariousSkill[3] = "80";
        DevelopProfession(state, random, P("Guerriero"));
        EXPECT_EQ(state.sheet.MagicalSkill, (std::array<std::string, 3>{"70", "70", "70"}));
        EXPECT_EQ(state.sheet.VariousSkill[2], "70");
        EXPECT_EQ(state.sheet.VariousSkill[3], "80");
    }
    {
        SCOPED_TRACE("Animista: no \"Percezione\"");
        WindowState state = StateAtLevel(1);
        state.sheet.VariousSkill[0] = "70";
        DevelopProfession(state, random, P("Animista"));
        EXPECT_EQ(state.sheet.VariousSkill[0], "71");  // 70 + L, uncompressed
    }
    {
        SCOPED_TRACE("Mago: no weapons, no subterfuge");
        WindowState state = StateAtLevel(1);
        state.sheet.Offense = {"70", "80"};
        state.sheet.SubterfugeSkill = {"70", "75", "80", "85"};
        state.sheet.Manoeuvre = {"5", "20", "30", "40", "50"};
        DevelopProfession(state, random, P("Mago"));
        EXPECT_EQ(state.sheet.Offense, (std::array<std::string, 2>{"70", "80"}));
        EXPECT_EQ(state.sheet.SubterfugeSkill,
                  (std::array<std::string, 4>{"70", "75", "80", "85"}));
        EXPECT_EQ(state.sheet.Manoeuvre, (std::array<std::string, 5>{"5", "20", "30", "40", "50"}));
    }
}

TEST(ChooseProfession, ArmourDevelopmentAndSpill) {
    struct Case {
        const char* profession;
        int level;
        std::array<std::string, 5> before;  // "Nesuna Armatura" .. "Corazza di Piastre"
        std::array<std::string, 5> after;
    };
    const Case cases[] = {
        // Chain 0+50 spills 15 to plate; rigid 0+25 is not above 25 and stays.
        {"Guerriero", 5, {"0", "0", "0", "0", "0"}, {"0", "0", "25", "35", "15"}},
        // The spill replaces the race's plate 10 instead of adding to it.
        {"Guerriero", 5, {"5", "0", "0", "0", "10"}, {"5", "0", "25", "35", "15"}},
        // Rigid 15+30 spills 20 to soft leather, cut to 15, and no armour becomes 10; chain
        // 0+60 spills 25.
        {"Guerriero", 6, {"5", "15", "15", "0", "0"}, {"10", "15", "25", "35", "25"}},
        // Chain 100 spills 65, cut to 45.
        {"Guerriero", 10, {"5", "0", "0", "0", "0"}, {"10", "15", "25", "35", "45"}},
        {"Ranger", 3, {"5", "0", "5", "10", "0"}, {"5", "0", "20", "25", "0"}},
        // Level 6: no chain development, but the race's 40 still spills.
        {"Scout", 6, {"5", "0", "0", "40", "8"}, {"5", "5", "25", "35", "5"}},
        // Level 7: chain rises by 35 at once; 35 is not above 35, so plate keeps its 8.
        {"Scout", 7, {"5", "3", "0", "0", "8"}, {"5", "10", "25", "35", "8"}},
        {"Animista", 7, {"5", "0", "0", "5", "0"}, {"5", "10", "25", "35", "5"}},
        // A race's soft leather above 15 is cut even without a spill.
        {"Animista", 1, {"5", "16", "0", "0", "0"}, {"10", "15", "5", "0", "0"}},
        {"Mago", 9, {"5", "20", "30", "40", "50"}, {"5", "20", "30", "40", "50"}},
        {"Bardo", 9, {"5", "20", "30", "40", "50"}, {"5", "20", "30", "40", "50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profession) + " level " + std::to_string(c.level));
        WindowState state = StateAtLevel(c.level);
        state.sheet.Manoeuvre = c.before;
        SteadyRandom random;
        DevelopProfession(state, random, P(c.profession));
        EXPECT_EQ(state.sheet.Manoeuvre, c.after);
    }
}

TEST(ChooseProfession, GeneralSkillsByLevel) {
    struct Case {
        const char* profession;
        int level;
        std::array<std::string, 4> after;  // from 0 each
    };
    const Case cases[] = {
        // "Mago": H1 H1 H0 H0, no level bonus.
        {"Mago", 1, {"5", "5", "0", "0"}},
        {"Mago", 2, {"5", "5", "5", "5"}},
        {"Mago", 3, {"10", "10", "5", "5"}},
        {"Mago", 4, {"10", "10", "10", "10"}},
        // "Animista": Q3 Q2 Q1 H0, then + L each.
        {"Animista", 1, {"6", "1", "1", "1"}},
        {"Animista", 2, {"7", "7", "2", "7"}},
        {"Animista", 4, {"9", "9", "9", "14"}},
        {"Animista", 5, {"15", "10", "10", "15"}},
        {"Animista", 7, {"17", "17", "17", "22"}},
        // "Ranger": 5L each, then + 3L.
        {"Ranger", 2, {"16", "16", "16", "16"}},
        // "Scout", "Guerriero", "Bardo": H1 H1 H0 H0, then + L.
        {"Scout", 3, {"13", "13", "8", "8"}},
        {"Guerriero", 1, {"6", "6", "1", "1"}},
        {"Bardo", 2, {"7", "7", "7", "7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profession) + " level " + std::to_string(c.level));
        WindowState state = StateAtLevel(c.level);
        SteadyRandom random;
        DevelopProfession(state, random, P(c.profession));
        EXPECT_EQ(state.sheet.GeneralSkill, c.after);
    }
}

TEST(ChooseProfession, WeaponsAreCompressedBeforeTheLevelBonus) {
    struct Case {
        int level;
        std::array<std::string, 2> before;
        std::array<std::string, 2> after;
    };
    // "Guerriero": 10L and 5L, compressed, then 3L each.
    const Case cases[] = {
        {3, {"10", "10"}, {"49", "34"}},  // 40 and 25, not compressed
        {5, {"20", "5"}, {"73", "45"}},   // 70 becomes 58
        {10, {"20", "5"}, {"90", "82"}},  // 120 becomes 60, 55 becomes 52
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        WindowState state = StateAtLevel(c.level);
        state.sheet.Offense = c.before;
        SteadyRandom random;
        DevelopProfession(state, random, P("Guerriero"));
        EXPECT_EQ(state.sheet.Offense, c.after);
    }
}

TEST(ChooseProfession, CompressedFractionsSurviveTheLevelBonus) {
    // Not a race's figure, but it shows the exact read and decimal write of the development:
    // "Lettura Rune" 53 + 5 = 58 is compressed to 53.2, then + 2L.
    WindowState state = StateAtLevel(1);
    state.sheet.MagicalSkill[0] = "53";
    SteadyRandom random;
    DevelopProfession(state, random, P("Mago"));
    EXPECT_EQ(state.sheet.MagicalSkill[0], "55.2");
}

TEST(ChooseProfession, LevelBonusesAndBaseSpells) {
    struct Case {
        const char* profession;
        const char* base_spells;  // "Incantesimi Base" at level 5
    };
    for (const Case c : {Case{"Mago", "10"}, Case{"Bardo", "5"}, Case{"Animista", "10"},
                         Case{"Guerriero", "0"}, Case{"Ranger", "0"}, Case{"Scout", "0"}}) {
        SCOPED_TRACE(c.profession);
        WindowState state = StateAtLevel(5);
        SteadyRandom random;
        DevelopProfession(state, random, P(c.profession));
        EXPECT_EQ(state.sheet.Special[0], c.base_spells);
    }
    // A level-4 "Scout": 5L, 10L, 5L, 5L then 2L on each subterfuge skill; 5L then 3L on
    // "Percezione".
    WindowState state = StateAtLevel(4);
    SteadyRandom random;
    DevelopProfession(state, random, P("Scout"));
    EXPECT_EQ(state.sheet.SubterfugeSkill, (std::array<std::string, 4>{"28", "48", "28", "28"}));
    EXPECT_EQ(state.sheet.VariousSkill[0], "32");
}

TEST(ChooseProfession, HitPointDiceByProfessionAndLevel) {
    struct Case {
        const char* profession;
        int level;
        int dice;
        int trials;  // spell-list trials after the dice
    };
    const Case cases[] = {
        {"Guerriero", 1, 2, 0}, {"Guerriero", 7, 14, 0}, {"Guerriero", 8, 15, 0},
        {"Ranger", 1, 1, 2},    {"Ranger", 2, 3, 3},     {"Ranger", 3, 4, 4},
        {"Ranger", 10, 15, 11}, {"Ranger", 11, 15, 12},  {"Scout", 1, 1, 0},
        {"Scout", 2, 3, 0},     {"Scout", 9, 13, 0},     {"Scout", 10, 15, 0},
        {"Mago", 1, 1, 0},      {"Mago", 14, 14, 0},     {"Mago", 15, 15, 0},
        {"Mago", 16, 15, 0},    {"Bardo", 15, 15, 16},   {"Animista", 3, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profession) + " level " + std::to_string(c.level));
        WindowState state = StateAtLevel(c.level);
        state.sheet.VariousSkill[1] = "18";  // the race's figure, replaced by the roll
        ScriptedRandom random;
        for (int i = 0; i < c.dice; ++i) random.Add(DrawFor(3, 10));
        for (int i = 0; i < c.trials; ++i) random.Add(DrawFor(99, 100));
        DevelopProfession(state, random, P(c.profession));
        random.ExpectAllDrawn();
        const int guerriero_bonus = std::string(c.profession) == "Guerriero" ? 2 * c.level : 0;
        EXPECT_EQ(state.sheet.VariousSkill[1], std::to_string(3 * c.dice + guerriero_bonus));
        if (c.trials > 0) {
            EXPECT_EQ(state.sheet.SpellLists, "0");  // every trial failed
        }
    }
}

TEST(ChooseProfession, SpellListTrialsComeAfterTheDice) {
    // A level-1 "Ranger": one die, then two trials. Drawn the other way round, the first value
    // would be a successful trial and the last a die of 10.
    WindowState state = StateAtLevel(1);
    ScriptedRandom random({0.05f, 0.65f, 0.95f});  // die 1; trials 66 and 96, both failed
    DevelopProfession(state, random, P("Ranger"));
    random.ExpectAllDrawn();
    EXPECT_EQ(state.sheet.VariousSkill[1], "1");
    EXPECT_EQ(state.sheet.SpellLists, "0");
}

TEST(ChooseProfession, SpellLists) {
    struct Case {
        const char* profession;
        int level;
        const char* before;
        int dice;
        std::vector<int> trials;  // results 1..100, drawn after the dice
        const char* after;
    };
    const Case cases[] = {
        {"Mago", 3, "1", 3, {}, "4"},
        {"Animista", 2, "0", 2, {}, "2"},
        {"Guerriero", 4, "1", 8, {}, "1"},
        {"Scout", 4, "1", 6, {}, "1"},
        {"Ranger", 1, "0", 1, {19, 20}, "1"},  // below 20 succeeds
        {"Ranger", 1, "1", 1, {1, 100}, "2"},
        {"Bardo", 1, "0", 1, {39, 40}, "1"},  // below 40 succeeds
        {"Bardo", 2, "1", 2, {1, 38, 39}, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profession) + " level " + std::to_string(c.level));
        WindowState state = StateAtLevel(c.level);
        state.sheet.SpellLists = c.before;
        ScriptedRandom random;
        for (int i = 0; i < c.dice; ++i) random.Add(DrawFor(5, 10));
        for (int r : c.trials) random.Add(DrawFor(r, 100));
        DevelopProfession(state, random, P(c.profession));
        random.ExpectAllDrawn();
        EXPECT_EQ(state.sheet.SpellLists, c.after);
    }
}

}  // namespace
}  // namespace png
