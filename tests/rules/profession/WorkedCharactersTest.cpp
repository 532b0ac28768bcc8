// Six characters, one per profession, taken through the engine's profession handler from the
// sheet a race choice leaves (set up by hand from the race's row and chosen rolls). Every figure is
// worked out by hand from the rules; the working is in the comments.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "support/ScriptedRandom.h"
#include "support/SheetAssertions.h"

namespace png {
namespace {

using test::ExpectSheet;

using test::DrawFor;
using test::ScriptedRandom;

const std::vector<std::string> kAllSix = {"Guerriero", "Scout",    "Ranger",
                                          "Mago",      "Animista", "Bardo"};

// The controls and form variables as a race choice leaves them after an earlier character.
WindowState AfterRace(const std::string& race, std::vector<std::string> professions,
                      const std::string& race_code, std::int16_t weapon1, std::int16_t weapon2) {
    WindowState state;
    state.controls.RaceSelected = race;
    state.controls.ProfessionItems = std::move(professions);
    state.controls.LevelButtonsEnabled = true;
    state.controls.ProfessionListEnabled = true;
    state.controls.OptionEnabled.fill(false);
    state.vars.RollThreshold = 60;
    state.vars.RaceCode = race_code;
    state.vars.Weapon1Stat = weapon1;
    state.vars.Weapon2Stat = weapon2;
    state.vars.ProfessionCode = "Bardo    ";                            // the earlier character's
    state.sheet.WeaponCaption = {"Arma 1° (AG) + 15", "Arma 2° (FR)"};  // the earlier character's
    return state;
}

std::vector<float> Dice(std::initializer_list<int> faces) {
    std::vector<float> draws;
    for (int face : faces) draws.push_back(DrawFor(face, 10));
    return draws;
}

std::vector<float> Trials(std::initializer_list<int> results) {
    std::vector<float> draws;
    for (int r : results) draws.push_back(DrawFor(r, 100));
    return draws;
}

void Append(std::vector<float>& draws, const std::vector<float>& more) {
    draws.insert(draws.end(), more.begin(), more.end());
}

// One character: the state before the profession click, the profession clicked with the draws it
// takes, and the sheet and variables it must leave, worked by hand.
struct WorkedCase {
    std::string name;
    std::string profession;
    WindowState before;
    CharacterSheet expected;
    std::string profession_code;
    std::int16_t realm_stat = 0;
    std::vector<float> draws;
};

// A failing case is named, not dumped byte by byte.
void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }

WorkedCase GuerrieroNumenoreanoNeroLevel6() {
    // Rolls FR 70 AG 92 CO 80 IN 77 IT 77 PR 65 AS 50: bonuses 0 10 5 5 5 0, race FR +5.
    WorkedCase c;
    c.name = "GuerrieroNumenoreanoNeroLevel6";
    c.profession = "Guerriero";
    c.before = AfterRace("Nùmenoreano Nero", kAllSix, "Nùm. Nero", 1, 0);
    c.before.vars.RealmStat = 4;
    auto& s = c.before.sheet;
    s.Level = "6";
    s.Stat = {"70", "92", "80", "77", "77", "65", "50"};
    s.StatBonus = {"5", "10", "5", "5", "5", "0"};
    s.Special = {"0", "0", "0", "0", "0", "0", "0"};
    s.Manoeuvre = {"5", "0", "0", "10", "0"};
    s.Offense = {"5", "5"};
    s.GeneralSkill = {"0", "5", "15", "0"};
    s.SubterfugeSkill = {"0", "0", "0", "0"};
    s.MagicalSkill = {"5", "5", "0"};
    s.VariousSkill = {"0", "12", "25", "0"};
    s.SecondarySkillName = {"", "", "Navigare", ""};
    s.SpellLists = "1";
    s.BackgroundPoints = "3";

    CharacterSheet& e = c.expected;
    e = s;
    // FR 70 is below 75: bonus 5 + 10, FR 90.
    e.Stat = {"90", "92", "80", "77", "77", "65", "50"};
    e.StatBonus = {"15", "10", "5", "5", "5", "0"};
    // IN 77 - IT 77 = 0: "Essenza"; IN 77 gives 1 point per level, times 6.
    e.RealmName = "Essenza";
    e.PowerPoints = "6";
    // Chain 10 + 60 = 70 spills 35 to plate, chain 35; rigid 0 + 30 spills 5 to soft leather,
    // rigid 25. Then + AG 10 (- 0, 15, 30) and + FR 15 (- 45, 60):
    // 5+10, 5+10-15, 25+10-30, 35+15-45, 35+15-60.
    e.Manoeuvre = {"15", "0", "5", "5", "-10"};
    // Weapon 1: 5 + 60 = 65, compressed to 56, + 3L = 74, + FR 15 = 89, + 10 late = 99.
    // Weapon 2: 5 + 30 = 35, + 18 = 53, + AG 10 = 63.
    e.Offense = {"99", "63"};
    e.WeaponCaption = {"Arma 1° (FR)", "Arma 2° (AG)"};
    // H1 = H0 = 15, + L: 21 26 36 21, + AG 10, IT 5, AG 10, IN 5.
    e.GeneralSkill = {"31", "31", "46", "26"};
    // H1 H1 H0 H0 = 15 each, no level bonus; + none, PR 0, IN 5, IT 5.
    e.SubterfugeSkill = {"15", "15", "20", "20"};
    // Not developed; + IN 5, IT 5, AG 10.
    e.MagicalSkill = {"10", "10", "10"};
    // "Percezione" 0 + 30 + IT 5. Hit points: 12 dice summing 65, + 2L = 77, + CO 5 + 5.
    e.VariousSkill = {"35", "87", "25", "0"};
    // Base spells 0; leadership + PR 0; defence + AG 10 - 10 late; IN 5, IT 5, CO 5, CO 5.
    e.Special = {"0", "0", "0", "5", "5", "5", "5"};

    c.profession_code = "Guerriero";
    c.realm_stat = 3;

    c.draws = Dice({7, 3, 10, 1, 6, 4, 8, 2, 9, 5, 6, 4});
    return c;
}

WorkedCase RangerElfoSilvanoLevel3() {
    // Rolls FR 66 AG 96 CO 74 IN 61 IT 88 PR 90 AS 33 (only AG above PR): bonuses 0 15 0 0 5 10,
    // race AG +10, IT +5, PR +5.
    WorkedCase c;
    c.name = "RangerElfoSilvanoLevel3";
    c.profession = "Ranger";
    c.before = AfterRace("Elfo Silvano", kAllSix, "E.Silvano", 0, 1);
    c.before.vars.RealmStat = 3;  // the earlier character's; a "Ranger" leaves it
    auto& s = c.before.sheet;
    s.Level = "3";
    s.Stat = {"66", "96", "74", "61", "88", "90", "33"};
    s.StatBonus = {"0", "25", "0", "0", "10", "15"};
    s.Special = {"0", "0", "0", "0", "0", "10", "100"};
    s.Manoeuvre = {"5", "0", "0", "0", "0"};
    s.Offense = {"15", "5"};
    s.GeneralSkill = {"10", "5", "15", "0"};
    s.SubterfugeSkill = {"0", "20", "0", "0"};
    s.MagicalSkill = {"5", "0", "0"};
    s.VariousSkill = {"15", "6", "10", "0"};
    s.SecondarySkillName = {"", "", "Incantesimi Bardi", ""};
    s.SpellLists = "0";
    s.BackgroundPoints = "4";

    CharacterSheet& e = c.expected;
    e = s;
    // CO 74 is below 75: bonus 0 + 10, CO 90.
    e.Stat = {"66", "96", "90", "61", "88", "90", "33"};
    e.StatBonus = {"0", "25", "10", "0", "10", "15"};
    // "Flusso"; IT 88 gives 1 per level, times 3.
    e.RealmName = "Flusso";
    e.PowerPoints = "3";
    // Chain 0 + 15, rigid 0 + 15: no spill. + AG 25 (- 0, 15, 30), + FR 0 (- 45, 60).
    e.Manoeuvre = {"30", "10", "10", "-30", "-60"};
    // Weapon 1: 15 + 30 = 45, + 2L = 51 (not compressed), + AG 25. Weapon 2: 5 + 6, + FR 0.
    e.Offense = {"76", "11"};
    e.WeaponCaption = {"Arma 1° (AG)", "Arma 2° (FR)"};
    // 5L = 15 each, + 3L = 9: 34 29 39 24, + AG 25, IT 10, AG 25, IN 0.
    e.GeneralSkill = {"59", "39", "64", "24"};
    // H1 = 10, H0 = 5: 10 30 5 5; "Nascondersi" + 2L = 36. + none, PR 15, IN 0, IT 10;
    // late + 10 on the first two.
    e.SubterfugeSkill = {"20", "61", "5", "15"};
    e.MagicalSkill = {"5", "10", "25"};
    // "Percezione" 15 + 15 + 2L = 36, + IT 10. Hit points: 4 dice summing 31, + CO 10 + 5.
    e.VariousSkill = {"46", "46", "10", "0"};
    e.Special = {"0", "15", "25", "0", "10", "20", "110"};
    // Trials 19, 20, 1, 100: two below 20.
    e.SpellLists = "2";

    c.profession_code = "Ranger   ";
    c.realm_stat = 3;

    c.draws = Dice({10, 10, 9, 2});
    Append(c.draws, Trials({19, 20, 1, 100}));
    return c;
}

WorkedCase ScoutNanoLevel7() {
    // Rolls FR 85 AG 89 CO 97 IN 80 IT 80 PR 60 AS 71: bonuses 5 5 15 5 5 0, race FR +5, AG -5,
    // CO +15, IT -5, PR -5.
    WorkedCase c;
    c.name = "ScoutNanoLevel7";
    c.profession = "Scout";
    c.before = AfterRace("Nano", {"Guerriero", "Scout", "Animista"}, "Nano     ", 1, 0);
    auto& s = c.before.sheet;
    s.Level = "7";
    s.Stat = {"85", "89", "97", "80", "80", "60", "71"};
    s.StatBonus = {"10", "0", "30", "5", "0", "-5"};
    s.Special = {"0", "0", "0", "40", "0", "10", "10"};
    s.Manoeuvre = {"5", "0", "5", "15", "0"};
    s.Offense = {"20", "5"};
    s.GeneralSkill = {"5", "0", "0", "0"};
    s.SubterfugeSkill = {"0", "0", "5", "5"};
    s.MagicalSkill = {"0", "0", "0"};
    s.VariousSkill = {"10", "18", "30", "30"};
    s.SecondarySkillName = {"", "", "TR Freddo", "TR Caldo"};
    s.SpellLists = "0";
    s.BackgroundPoints = "4";

    CharacterSheet& e = c.expected;
    e = s;
    // AG 89 is 75 or more: bonus 0 + 5, AG 90.
    e.Stat = {"85", "90", "97", "80", "80", "60", "71"};
    e.StatBonus = {"10", "5", "30", "5", "0", "-5"};
    // IN 80 - IT 80 = 0 is not above 0: "Flusso"; IT 80 gives 1 per level, times 7.
    e.RealmName = "Flusso";
    e.PowerPoints = "7";
    // Level 7 > 6: chain 15 + 35 = 50 spills 15, chain 35; rigid 5 + 35 = 40 spills 15, which
    // is not above 15. + AG 5 (- 0, 15, 30), + FR 10 (- 45, 60).
    e.Manoeuvre = {"10", "5", "0", "0", "-35"};
    // Weapon 1: 20 + 70 = 90, compressed to 66, cut to 60, + L = 67, + FR 10.
    // Weapon 2: 5 + L = 12, + AG 5.
    e.Offense = {"77", "17"};
    e.WeaponCaption = {"Arma 1° (FR)", "Arma 2° (AG)"};
    // H1 = 20, H0 = 15: 25 20 15 15, + L: 32 27 22 22, + AG 5, IT 0, AG 5, IN 5;
    // "Nuotare" late - 50.
    e.GeneralSkill = {"37", "27", "-23", "27"};
    // 5L 10L 5L 5L: 35 70 40 40, "Nascondersi" compressed to 58; + 2L: 49 72 54 54;
    // + none, PR -5, IN 5, IT 0.
    e.SubterfugeSkill = {"49", "67", "59", "54"};
    e.MagicalSkill = {"5", "0", "5"};
    // "Percezione" 10 + 35 + 3L = 66, + IT 0. Hit points: Int(10.5) = 10 dice summing 55,
    // + CO 30 + 5.
    e.VariousSkill = {"66", "90", "30", "30"};
    e.Special = {"0", "-5", "5", "45", "0", "40", "40"};

    c.profession_code = "Scout    ";
    c.realm_stat = 4;

    c.draws = Dice({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    return c;
}

WorkedCase MagoElfoNoldorLevel5() {
    // Rolls FR 62 AG 75 CO 70 IN 90 IT 99 PR 99 AS 88 (PR not below any): bonuses 0 5 0 10 20
    // 20, race AG +15, CO +10, IN +5, IT +5, PR +15.
    WorkedCase c;
    c.name = "MagoElfoNoldorLevel5";
    c.profession = "Mago";
    c.before = AfterRace("Elfo Noldor", kAllSix, "E.Noldor ", 0, 1);
    c.before.vars.RealmStat = 4;  // the earlier character's; a "Mago" leaves it
    auto& s = c.before.sheet;
    s.Level = "5";
    s.Stat = {"62", "75", "70", "90", "99", "99", "88"};
    s.StatBonus = {"0", "20", "10", "15", "25", "35"};
    s.Special = {"0", "0", "0", "0", "0", "10", "100"};
    s.Manoeuvre = {"5", "0", "0", "0", "0"};
    s.Offense = {"5", "5"};
    s.GeneralSkill = {"0", "5", "10", "0"};
    s.SubterfugeSkill = {"0", "10", "0", "0"};
    s.MagicalSkill = {"10", "5", "0"};
    s.VariousSkill = {"15", "6", "20", "0"};
    s.SecondarySkillName = {"", "", "BD Freddo", ""};
    s.SpellLists = "1";
    s.BackgroundPoints = "2";

    CharacterSheet& e = c.expected;
    e = s;
    // IN 90 is already 90: no raise. "Essenza"; IN 90 gives 1 per level, times 5.
    e.RealmName = "Essenza";
    e.PowerPoints = "5";
    // No armour development. + AG 20 (- 0, 15, 30), + FR 0 (- 45, 60).
    e.Manoeuvre = {"25", "5", "-10", "-45", "-60"};
    // No weapon development: 5 + AG 20, 5 + FR 0.
    e.Offense = {"25", "5"};
    e.WeaponCaption = {"Arma 1° (AG)", "Arma 2° (FR)"};
    // H1 = 15, H0 = 10: 15 20 20 10, + AG 20, IT 25, AG 20, IN 15.
    e.GeneralSkill = {"35", "45", "40", "25"};
    // Not developed: + none, PR 35, IN 15, IT 25.
    e.SubterfugeSkill = {"0", "45", "15", "25"};
    // 5L 5L 10L: 35 30 50 (50 is left alone), + 2L 2L 3L: 45 40 65, + IN 15, IT 25, AG 20;
    // "Uso Oggetti Magici" late + 20.
    e.MagicalSkill = {"60", "85", "85"};
    // "Percezione" 15 + 25 + IT 25. Hit points: 5 dice summing 25, + CO 10 + 5.
    e.VariousSkill = {"65", "40", "20", "0"};
    // Base spells 2L; leadership PR 35; defence AG 20; IN 15, IT 25, CO 10, CO 10.
    e.Special = {"10", "35", "20", "15", "25", "20", "110"};
    e.SpellLists = "6";  // 1 + L
    c.profession_code = "Mago     ";
    c.realm_stat = 4;

    c.draws = Dice({4, 9, 2, 7, 3});
    return c;
}

WorkedCase BardoDorwinionLevel6() {
    // Rolls FR 78 AG 81 CO 68 IN 73 IT 94 PR 75 AS 40: bonuses 5 5 0 0 10 5, race FR +5;
    // leadership 15, "TR Veleni" 30.
    WorkedCase c;
    c.name = "BardoDorwinionLevel6";
    c.profession = "Bardo";
    c.before = AfterRace("Dorwinion", kAllSix, "Dorwinion", 1, 0);
    c.before.vars.RealmStat = 3;
    auto& s = c.before.sheet;
    s.Level = "6";
    s.Stat = {"78", "81", "68", "73", "94", "75", "40"};
    s.StatBonus = {"10", "5", "0", "0", "10", "5"};
    s.Special = {"0", "15", "0", "0", "0", "30", "0"};
    s.Manoeuvre = {"5", "0", "5", "0", "0"};
    s.Offense = {"5", "5"};
    s.GeneralSkill = {"0", "10", "0", "0"};
    s.SubterfugeSkill = {"0", "0", "0", "0"};
    s.MagicalSkill = {"0", "0", "0"};
    s.VariousSkill = {"0", "6", "10", "0"};
    s.SecondarySkillName = {"", "", "Remare", ""};
    s.SpellLists = "0";
    s.BackgroundPoints = "5";

    CharacterSheet& e = c.expected;
    e = s;
    // PR 75: bonus 5 + 5, PR 90.
    e.Stat = {"78", "81", "68", "73", "94", "90", "40"};
    e.StatBonus = {"10", "5", "0", "0", "10", "10"};
    // "Essenza"; IN 73 is below 75: no power points.
    e.RealmName = "Essenza";
    e.PowerPoints = "0";
    // No armour development. + AG 5 (- 0, 15, 30), + FR 10 (- 45, 60).
    e.Manoeuvre = {"10", "-10", "-20", "-35", "-50"};
    // 5 + 30 = 35 each, + L = 41; + FR 10, + AG 5.
    e.Offense = {"51", "46"};
    e.WeaponCaption = {"Arma 1° (FR)", "Arma 2° (AG)"};
    // H1 = H0 = 15: 15 25 15 15, + L: 21 31 21 21, + AG 5, IT 10, AG 5, IN 0.
    e.GeneralSkill = {"26", "41", "26", "21"};
    // 15 each, + L = 21; + none, PR 10, IN 0, IT 10.
    e.SubterfugeSkill = {"21", "31", "21", "31"};
    // 5L = 30 each, + L = 36; + IN 0, IT 10, AG 5.
    e.MagicalSkill = {"36", "46", "41"};
    // "Percezione" 0 + 10L = 60, compressed to 54, + L = 60, + IT 10. Hit points: 6 dice
    // summing 34, + CO 0 + 5.
    e.VariousSkill = {"70", "39", "10", "0"};
    // Base spells L; leadership 15 + PR 10; defence AG 5; IN 0, IT 10, CO 0, CO 0.
    e.Special = {"6", "25", "5", "0", "10", "30", "0"};
    // Trials 39, 40, 50, 2, 99, 38, 41: three below 40.
    e.SpellLists = "3";

    c.profession_code = "Bardo    ";
    c.realm_stat = 3;

    c.draws = Dice({10, 1, 5, 8, 3, 7});
    Append(c.draws, Trials({39, 40, 50, 2, 99, 38, 41}));
    return c;
}

WorkedCase AnimistaBeornianoLevel8() {
    // Rolls FR 92 AG 70 CO 86 IN 64 IT 82 PR 95 AS 55: bonuses 10 0 5 0 5 15, race FR +5.
    WorkedCase c;
    c.name = "AnimistaBeornianoLevel8";
    c.profession = "Animista";
    c.before = AfterRace("Beorniano", {"Guerriero", "Scout", "Ranger", "Animista", "Bardo"},
                         "Beorniano", 1, 0);
    c.before.vars.RealmStat = 3;
    auto& s = c.before.sheet;
    s.Level = "8";
    s.Stat = {"92", "70", "86", "64", "82", "95", "55"};
    s.StatBonus = {"15", "0", "5", "0", "5", "15"};
    s.Special = {"0", "0", "0", "0", "0", "0", "0"};
    s.Manoeuvre = {"5", "0", "0", "0", "0"};
    s.Offense = {"10", "5"};
    s.GeneralSkill = {"10", "0", "10", "0"};
    s.SubterfugeSkill = {"0", "20", "0", "0"};
    s.MagicalSkill = {"0", "0", "0"};
    s.VariousSkill = {"5", "18", "0", "0"};
    s.SecondarySkillName = {"", "", "Cambiare Forma", ""};
    s.SpellLists = "1";
    s.BackgroundPoints = "4";

    CharacterSheet& e = c.expected;
    e = s;
    // IT 82: bonus 5 + 5, IT 90.
    e.Stat = {"92", "70", "86", "64", "90", "95", "55"};
    e.StatBonus = {"15", "0", "5", "0", "10", "15"};
    // "Flusso"; IT 90 gives 1 per level, times 8.
    e.RealmName = "Flusso";
    e.PowerPoints = "8";
    // Level 8 > 6: chain 0 + 40 spills 5, chain 35; rigid 0 + 40 spills 15, not above 15.
    // + AG 0 (- 0, 15, 30), + FR 15 (- 45, 60).
    e.Manoeuvre = {"5", "0", "-5", "5", "-40"};
    // Weapon 1: 10 + 40 = 50 (left alone), + FR 15. Weapon 2: 5 + AG 0.
    e.Offense = {"65", "5"};
    e.WeaponCaption = {"Arma 1° (FR)", "Arma 2° (AG)"};
    // Q3 Q2 Q1 H0 = 10 10 10 20: 20 10 20 20, + L: 28 18 28 28, + AG 0, IT 10, AG 0, IN 0.
    e.GeneralSkill = {"28", "28", "28", "28"};
    // H1 H1 H0 H0 = 20 each: 20 40 20 20; + none, PR 15, IN 0, IT 10.
    e.SubterfugeSkill = {"20", "55", "20", "30"};
    // 5L = 40 each, + L L 2L: 48 48 56, + IN 0, IT 10, AG 0.
    e.MagicalSkill = {"48", "58", "56"};
    // "Percezione" not developed: 5 + L = 13, + IT 10. Hit points: 8 dice summing 40,
    // + CO 5 + 5. "Cambiare Forma": 8 x 10 = 80 is above 60, so 60 + PR 15.
    e.VariousSkill = {"23", "50", "75", "0"};
    // Base spells 2L; leadership PR 15; defence AG 0; IN 0, IT 10, CO 5, CO 5.
    e.Special = {"16", "15", "0", "0", "10", "5", "5"};
    e.SpellLists = "9";  // 1 + L
    c.profession_code = "Animista ";
    c.realm_stat = 3;

    c.draws = Dice({9, 9, 9, 9, 1, 1, 1, 1});
    return c;
}

class WorkedCharacter : public ::testing::TestWithParam<WorkedCase> {};

// The profession click through the engine's handler takes exactly the scripted draws and leaves
// the worked sheet, the profession's code and realm stat, the level and profession controls
// disabled, every option button enabled and the profession shown as selected.
TEST_P(WorkedCharacter, ProfessionClickLeavesTheWorkedSheet) {
    const WorkedCase& c = GetParam();
    ScriptedRandom random(c.draws);
    Engine engine(random, c.before);
    engine.ChooseProfession(c.profession);
    random.ExpectAllDrawn();
    ExpectSheet(engine.sheet(), c.expected);
    EXPECT_EQ(engine.state().vars.ProfessionCode, c.profession_code);
    EXPECT_EQ(engine.state().vars.RealmStat, c.realm_stat);
    const ControlStates& controls = engine.controls();
    EXPECT_FALSE(controls.LevelButtonsEnabled);
    EXPECT_FALSE(controls.ProfessionListEnabled);
    for (bool enabled : controls.OptionEnabled) EXPECT_TRUE(enabled);
    EXPECT_EQ(controls.ProfessionSelected, c.profession);
}

INSTANTIATE_TEST_SUITE_P(OnePerProfession, WorkedCharacter,
                         ::testing::Values(GuerrieroNumenoreanoNeroLevel6(),
                                           RangerElfoSilvanoLevel3(), ScoutNanoLevel7(),
                                           MagoElfoNoldorLevel5(), BardoDorwinionLevel6(),
                                           AnimistaBeornianoLevel8()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace png
