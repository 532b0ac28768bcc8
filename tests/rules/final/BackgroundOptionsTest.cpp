// The background options: paying for them, the stat raises, the fixed improvements and the marks.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "rules/final/Final.h"
#include "support/OnEngine.h"
#include "support/SheetAssertions.h"

namespace png {
namespace {

using test::ExpectSheet;

// A click on option button `index` through the engine's handler; the button must be enabled.
void Take(WindowState& state, int index) {
    ASSERT_TRUE(state.controls.OptionEnabled[static_cast<std::size_t>(index)]) << index;
    test::OnEngine(state, [index](Engine& engine) { engine.TakeBackgroundOption(index); });
}

// A finished level-3 "Mago" with every figure distinct, all nineteen buttons enabled and five
// points to spend. The first weapon takes the "AG" bonus, the second the "FR" bonus.
WindowState SmallSheet() {
    WindowState state;
    auto& s = state.sheet;
    s.Stat = {"60", "73", "99", "90", "80", "80", "50"};
    s.StatBonus = {"0", "0", "20", "5", "5", "5"};
    s.Manoeuvre = {"20", "5", "-10", "-25", "-40"};
    s.Offense = {"42", "30"};
    s.WeaponCaption = {"Arma 1° (AG)", "Arma 2° (FR)"};
    s.GeneralSkill = {"10", "11", "12", "13"};
    s.SubterfugeSkill = {"20", "21", "22", "23"};
    s.MagicalSkill = {"30", "31", "32"};
    s.VariousSkill = {"40", "37", "7", "8"};
    s.Special = {"1", "2", "3", "4", "5", "6", "7"};
    s.Level = "3";
    s.PowerPoints = "3";
    s.SpellLists = "1";
    s.BackgroundPoints = "5";
    s.RealmName = "Essenza";
    state.vars.Weapon1Stat = 0;
    state.vars.Weapon2Stat = 1;
    state.controls.ProfessionSelected = "Mago";
    state.controls.OptionEnabled.fill(true);
    return state;
}

// The option button whose caption is `caption`, or -1 when there is none.
int ButtonCaptioned(std::string_view caption) {
    for (int i = 0; i < kOptionCount; ++i) {
        if (BackgroundOptionCaption(OptionAt(i)) == caption) return i;
    }
    return -1;
}

// Each button found by its caption, so that a caption moved to another option's row fails here.
TEST(BackgroundOptions, EachOptionChangesExactlyWhatItsCaptionSays) {
    struct Case {
        const char* caption;
        std::function<void(CharacterSheet&)> expect;
    };
    // With every stat at 50 a raise of 2 moves no bonus: it changes its own stat alone.
    // clang-format off
    const Case cases[] = {
        {"+2 FR", [](auto& s) { s.Stat[kFR] = "52"; }},
        {"+2 AG", [](auto& s) { s.Stat[kAG] = "52"; }},
        {"+2 CO", [](auto& s) { s.Stat[kCO] = "52"; }},
        {"+2 IN", [](auto& s) { s.Stat[kIN] = "52"; }},
        {"+2 IT", [](auto& s) { s.Stat[kIT] = "52"; }},
        {"+2 PR", [](auto& s) { s.Stat[kPR] = "52"; }},
        {"+10 Movimento", [](auto& s) { s.Manoeuvre = {"30", "15", "0", "-15", "-30"}; }},
        {"+5 Armi", [](auto& s) { s.Offense = {"47", "35"}; }},
        {"+5 Generiche", [](auto& s) { s.GeneralSkill = {"15", "16", "17", "18"}; }},
        {"+5 Sotterfugio", [](auto& s) { s.SubterfugeSkill = {"25", "26", "27", "28"}; }},
        {"+5 Magiche", [](auto& s) { s.MagicalSkill = {"35", "36", "37"}; }},
        {"+5 BO/BD", [](auto& s) {
             s.Offense = {"47", "35"};
             s.Special[kBaseSpells] = "6";
             s.Special[kDefensiveBonus] = "8";
             s.MagicalSkill[kDirectedSpells] = "37";
         }},
        {"+10 Perc./Tracce", [](auto& s) {
             s.GeneralSkill[kTracking] = "23";
             s.VariousSkill[kPerception] = "50";
         }},
        // "Mago": 37 - 5 - 0 - 20 ("CO" bonus) leaves 12, half of it is 6.
        {"+3 PF/Grado", [](auto& s) { s.VariousSkill[kHitPoints] = "43"; }},
        {"+10 Leadership", [](auto& s) { s.Special[kLeadership] = "12"; }},
        {"+1 Lista Inc.", [](auto& s) { s.SpellLists = "2"; }},
        {"+10 TR", [](auto& s) {
             s.Special[kEssenceResistance] = "14";
             s.Special[kChannelingResistance] = "15";
             s.Special[kPoisonResistance] = "16";
             s.Special[kDiseaseResistance] = "17";
         }},
        {"Add. +2", [](auto& s) { s.PowerPoints = "3 + 2"; }},
        {"Arma +15", [](auto& s) {
             s.Offense[kFirstWeapon] = "57*";
             s.WeaponCaption[kFirstWeapon] = "Arma 1° (AG) + 15";
         }},
    };
    // clang-format on
    // Every option has its case, once: an option added needs its effect worked out here.
    std::set<std::string_view> captions;
    for (const Case& c : cases) EXPECT_TRUE(captions.insert(c.caption).second) << c.caption;
    EXPECT_EQ(captions.size(), static_cast<std::size_t>(kOptionCount));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const int index = ButtonCaptioned(c.caption);
        ASSERT_GE(index, 0) << "no option button is captioned so";
        auto state = SmallSheet();
        state.sheet.Stat.fill("50");
        auto expected = state.sheet;
        expected.BackgroundPoints = "4";
        c.expect(expected);

        Take(state, index);

        ExpectSheet(state.sheet, expected);
        for (int i = 0; i < kOptionCount; ++i) {
            EXPECT_EQ(state.controls.OptionEnabled[static_cast<std::size_t>(i)], i != index)
                << "button " << i;
        }
    }
}

TEST(BackgroundOptions, BonusStepAtEveryBandEdge) {
    struct Case {
        const char* before;
        const char* after;
        int step;
    };
    // clang-format off
    const Case cases[] = {
        // before  after  step
        {"50",     "52",   0},
        {"73",     "75",   5},
        {"74",     "76",   5},
        {"75",     "77",   0},
        {"88",     "90",   5},
        {"89",     "91",   5},
        {"90",     "92",   0},
        {"93",     "95",   5},
        {"94",     "96",   5},
        {"95",     "97",   0},
        {"96",     "98",   5},
        {"97",     "99",   5},
        {"98",     "100",  5},
        {"99",     "101", 10},
        {"100",    "102", 10},
        {"101",    "102",  5},
        {"102",    "102",  0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("PR ") + c.before);
        auto state = SmallSheet();
        state.sheet.Stat[kPR] = c.before;
        state.sheet.StatBonus[kPR] = "3";  // a race modifier stays in the bonus
        auto expected = state.sheet;
        expected.Stat[kPR] = c.after;
        expected.StatBonus[kPR] = std::to_string(3 + c.step);
        expected.SubterfugeSkill[1] = std::to_string(21 + c.step);  // "Nascondersi"
        expected.Special[1] = std::to_string(2 + c.step);           // "Leadership"
        expected.BackgroundPoints = "4";

        Take(state, kPR);

        ExpectSheet(state.sheet, expected);
    }
}

TEST(BackgroundOptions, StatRaiseReachesExactlyTheDependentFigures) {
    struct Case {
        const char* label;
        int stat;
        const char* before;
        const char* after;
        // The bonus and the figures that take it, worked from the stat dependents.
        std::function<void(CharacterSheet&)> expect;
    };
    // The first weapon takes the "AG" bonus, the second the "FR" bonus.
    const Case cases[] = {
        // 73 -> 75 steps the bonus by 5, 0 to 5: the three lightest manoeuvres 20 5 -10, the
        // first weapon 42, "Arrampicarsi" 10, "Nuotare" 12, "Incantesimi Diretti" 32 and
        // "Bonus Difensivo" 3 each + 5; the second weapon, on "FR", is left.
        {"+2 AG from 73, first weapon on AG", kAG, "73", "75",
         [](CharacterSheet& s) {
             s.StatBonus[kAG] = "5";
             s.Manoeuvre = {"25", "10", "-5", "-25", "-40"};
             s.Offense = {"47", "30"};
             s.GeneralSkill = {"15", "11", "17", "13"};
             s.MagicalSkill[2] = "37";
             s.Special[2] = "8";
         }},
        // 88 -> 90 steps the bonus by 5, 0 to 5: chain -25 and plate -40, and the second weapon
        // 30, each + 5; the first weapon, on "AG", is left.
        {"+2 FR from 88, second weapon on FR", kFR, "88", "90",
         [](CharacterSheet& s) {
             s.StatBonus[kFR] = "5";
             s.Manoeuvre = {"20", "5", "-10", "-20", "-35"};
             s.Offense = {"42", "35"};
         }},
        // 99 -> 101 steps the bonus by 10, 20 to 30: hit points 37, "TR Veleni" 6 and
        // "TR Malattie" 7 each + 10.
        {"+2 CO from 99", kCO, "99", "101",
         [](CharacterSheet& s) {
             s.StatBonus[kCO] = "30";
             s.VariousSkill[1] = "47";
             s.Special[5] = "16";
             s.Special[6] = "17";
         }},
        // 80 -> 82 stays in its band: a step of 0, so the bonus 5 and its figures stay; the
        // realm is "Essenza", governed by "IN", so the power points stay too.
        {"+2 IT from 80 in realm Essenza", kIT, "80", "82", [](CharacterSheet&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto state = SmallSheet();
        state.sheet.Stat[static_cast<std::size_t>(c.stat)] = c.before;
        auto expected = state.sheet;
        expected.Stat[static_cast<std::size_t>(c.stat)] = c.after;
        expected.BackgroundPoints = "4";
        c.expect(expected);

        Take(state, c.stat);

        ExpectSheet(state.sheet, expected);
    }
}

TEST(BackgroundOptions, HitPointsPerLevelTakesOffTheFixedParts) {
    struct Case {
        const char* profession;
        const char* level;
        const char* hit_points;
        const char* co_bonus;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        // profession   level  hit points  CO bonus  expected
        // 37 - 5 - 6 (2 per level) - 10 = 16, half is 8.
        {"Guerriero",   "3",   "37",       "10",     "45"},
        // 18 - 5 = 13, half is 6.5, rounded down to 6.
        {"Mago",        "3",   "18",       "0",      "24"},
        // 4 - 5 = -1, half is -0.5, rounded down to -1.
        {"Mago",        "3",   "4",        "0",      "3"},
        // Only a "Guerriero" has the 2 per level: 37 - 5 - 10 = 22, half is 11.
        {"Scout",       "3",   "37",       "10",     "48"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.profession) + " " + c.hit_points);
        auto state = SmallSheet();
        state.controls.ProfessionSelected = c.profession;
        state.sheet.Level = c.level;
        state.sheet.VariousSkill[1] = c.hit_points;
        state.sheet.StatBonus[kCO] = c.co_bonus;
        Take(state, 13);
        EXPECT_EQ(state.sheet.VariousSkill[1], c.expected);
    }
}

TEST(BackgroundOptions, PointsAreTestedBeforePaying) {
    {
        SCOPED_TRACE("three points, three options");
        auto state = SmallSheet();
        state.sheet.BackgroundPoints = "3";
        Take(state, 6);
        Take(state, 7);
        EXPECT_EQ(state.sheet.BackgroundPoints, "1");
        for (int i = 0; i < kOptionCount; ++i) {
            EXPECT_EQ(state.controls.OptionEnabled[static_cast<std::size_t>(i)], i != 6 && i != 7)
                << "button " << i;
        }
        Take(state, 15);
        EXPECT_EQ(state.sheet.BackgroundPoints, "0");
        EXPECT_EQ(state.sheet.SpellLists, "2");  // the last point is still spent
        for (bool enabled : state.controls.OptionEnabled) EXPECT_FALSE(enabled);
    }
    {
        SCOPED_TRACE("one point");
        auto state = SmallSheet();
        state.sheet.BackgroundPoints = "1";
        Take(state, 14);
        EXPECT_EQ(state.sheet.BackgroundPoints, "0");
        EXPECT_EQ(state.sheet.Special[1], "12");
        for (bool enabled : state.controls.OptionEnabled) EXPECT_FALSE(enabled);
    }
}

TEST(BackgroundOptions, RealmStatRaiseRewritesPowerPoints) {
    struct Case {
        const char* label;
        const char* realm;
        int stat;
        const char* before;
        const char* power_points;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        // label                         realm      stat  before  points   expected
        {"IN 93 -> 95, 2 per level",     "Essenza", kIN,  "93",   "5",     "10"},
        {"IN 90 -> 92, 1 per level",     "Essenza", kIN,  "90",   "7",     "5"},
        {"IN 98 -> 100, 3 per level",    "Essenza", kIN,  "98",   "10",    "15"},
        {"IN 100 -> 102, 4 per level",   "Essenza", kIN,  "100",  "15",    "20"},
        {"IN 73 -> 75 reaches 1",        "Essenza", kIN,  "73",   "0",     "5"},
        {"IN 70 -> 72 stays below 75",   "Essenza", kIN,  "70",   "0",     "0"},
        {"IN in realm Flusso",           "Flusso",  kIN,  "93",   "5",     "5"},
        {"IT 99 -> 101 in realm Flusso", "Flusso",  kIT,  "99",   "10",    "15"},
        {"IT in realm Essenza",          "Essenza", kIT,  "99",   "5",     "5"},
        {"the mark of Add. +2 stays",    "Essenza", kIN,  "90",   "5 + 2", "5 + 2"},
        {"more points, the mark kept",   "Essenza", kIN,  "93",   "5 + 2", "10 + 2"},
        {"below 75 the mark stays",      "Essenza", kIN,  "70",   "0 + 2", "0 + 2"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto state = SmallSheet();
        state.sheet.Level = "5";
        state.sheet.RealmName = c.realm;
        state.sheet.Stat[static_cast<std::size_t>(c.stat)] = c.before;
        state.sheet.PowerPoints = c.power_points;
        Take(state, c.stat);
        EXPECT_EQ(state.sheet.PowerPoints, c.expected);
        EXPECT_EQ(state.sheet.RealmName, c.realm);
    }
}

// The point spent on "Add. +2" is never lost to a later raise of the realm's stat, whichever
// comes first.
TEST(BackgroundOptions, AddTwoAndARealmRaiseKeepTheMarkInEitherOrder) {
    for (const bool add_first : {true, false}) {
        SCOPED_TRACE(add_first ? "Add. +2, then +2 IN" : "+2 IN, then Add. +2");
        auto state = SmallSheet();
        state.sheet.Level = "5";
        state.sheet.Stat[kIN] = "93";
        state.sheet.PowerPoints = "5";
        for (const int option :
             add_first ? std::array<int, 2>{17, kIN} : std::array<int, 2>{kIN, 17}) {
            Take(state, option);
        }
        // IN 93 -> 95: 2 points a level, times 5.
        EXPECT_EQ(state.sheet.PowerPoints, "10 + 2");
    }
}

TEST(BackgroundOptions, MarkedFirstWeaponKeepsItsMarkWhenAddedTo) {
    auto state = SmallSheet();
    state.sheet.Stat[kAG] = "50";
    state.sheet.BackgroundPoints = "5";
    Take(state, 18);
    EXPECT_EQ(state.sheet.Offense[0], "57*");

    Take(state, 7);
    EXPECT_EQ(state.sheet.Offense[0], "62*");
    EXPECT_EQ(state.sheet.Offense[1], "35");

    Take(state, 11);
    EXPECT_EQ(state.sheet.Offense[0], "67*");
    EXPECT_EQ(state.sheet.Offense[1], "40");

    // AG 50 -> 52: a step of 0 still rewrites the figure, and the mark survives it.
    Take(state, kAG);
    EXPECT_EQ(state.sheet.Offense[0], "67*");
    EXPECT_EQ(state.sheet.WeaponCaption[0], "Arma 1° (AG) + 15");
    EXPECT_EQ(state.sheet.BackgroundPoints, "1");
}

TEST(BackgroundOptions, RaiseOfTheFirstWeaponsStatAddsBeforeTheMark) {
    struct Case {
        const char* label;
        std::int16_t weapon1_stat;
        int stat;
        const char* before;
        const char* offense0;
        const char* offense1;
    };
    // clang-format off
    const Case cases[] = {
        // label                                weapon 1  stat  before  weapon 1  weapon 2
        // Step 5: 57 + 5, the mark after it; the second weapon, on "FR", stays 30.
        {"+2 AG from 73, first weapon on AG",  0,        kAG,  "73",   "62*",    "30"},
        // Step 10: 57 + 10; the second weapon is on "FR" too: 30 + 10.
        {"+2 FR from 99, first weapon on FR",  1,        kFR,  "99",   "67*",    "40"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto state = SmallSheet();
        state.vars.Weapon1Stat = c.weapon1_stat;
        state.sheet.Stat[static_cast<std::size_t>(c.stat)] = c.before;
        state.sheet.Offense[0] = "57*";
        Take(state, c.stat);
        EXPECT_EQ(state.sheet.Offense[0], c.offense0);
        EXPECT_EQ(state.sheet.Offense[1], c.offense1);
    }
}

TEST(BackgroundOptions, FractionsUseTheLocaleSeparator) {
    auto state = SmallSheet();
    state.convert = Conversions(",");
    state.sheet.GeneralSkill[1] = "11,5";
    state.sheet.BackgroundPoints = "2,5";
    Take(state, 8);
    EXPECT_EQ(state.sheet.GeneralSkill[1], "16,5");
    EXPECT_EQ(state.sheet.BackgroundPoints, "1,5");
    EXPECT_TRUE(state.controls.OptionEnabled[9]);  // 2.5 points before paying: more than 1
}

}  // namespace
}  // namespace png
