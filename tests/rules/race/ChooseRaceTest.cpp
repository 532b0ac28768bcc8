// The race choice: the reset of the previous character, the control states and the draw order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RaceTestSupport.h"
#include "rules/race/Race.h"
#include "support/OnEngine.h"

namespace png {
namespace {

class ChooseRaceTest : public ::testing::Test {
  protected:
    // The threshold of 20 lets the default rolls of 50 to 70 all stand. No stat is rolled again,
    // so each Choose takes exactly its seven rolls and then the spell-list draw.
    ChooseRaceTest() { state_.vars.RollThreshold = 20; }

    // Chooses `race` with the seven rolls "FR" to "AS" (all passing the threshold and the elf
    // rules) and then the spell-list draw.
    void Choose(const std::string& race, std::vector<int> rolls = {50, 50, 50, 50, 50, 60, 70},
                float spell_draw = 0.99f) {
        // The seven scripted stat rolls come first and the spell-list draw last, the order
        // ChooseRace takes them in.
        std::vector<float> draws = test::Rolls(rolls);
        draws.push_back(spell_draw);
        test::ScriptedRandom random(draws);
        test::OnEngine(state_, random, [&](Engine& engine) { engine.ChooseRace(race); });
        // Leftover draws fail the test, so the choice must take every scripted draw.
        random.ExpectAllDrawn();
    }

    // The state carries over between Choose calls in one test, which is how the chained choices
    // below see what the previous race left.
    WindowState state_;
};

// The profession, armour, realm stat and level set here belong to the previous character; the race
// choice must keep them while it clears what the previous race and profession wrote.
TEST_F(ChooseRaceTest, StartsANewCharacterAfterAProfessionChoice) {
    // The window as a "Mago" left it halfway through spending background points.
    auto& s = state_.sheet;
    s.RealmName = "Essenza";
    s.SecondarySkillName = {"", "", "Navigare", "Meteorologia"};
    s.VariousSkill = {"40", "33", "43", "25"};
    s.Special = {"7", "25", "12", "7", "7", "7", "7"};
    s.MagicalSkill = {"20", "20", "33"};
    s.PowerPoints = "6 + 2";
    s.Offense = {"57*", "12"};
    s.Level = "5";
    s.WeaponCaption = {"Arma 1° (FR) + 15", "Arma 2° (AG)"};
    state_.vars.ProfessionCode = "Mago     ";
    state_.vars.ArmourCode = "CM";
    state_.vars.RealmStat = 3;
    auto& controls = state_.controls;
    controls.LevelButtonsEnabled = false;
    controls.ProfessionListEnabled = false;
    controls.ProfessionItems = {"Guerriero", "Scout", "Ranger", "Mago", "Animista", "Bardo"};
    controls.ProfessionSelected = "Mago";
    controls.OptionEnabled.fill(true);
    controls.OptionEnabled[3] = false;

    Choose("Troll");

    EXPECT_TRUE(controls.LevelButtonsEnabled);
    EXPECT_TRUE(controls.ProfessionListEnabled);
    // The list is refilled with the Troll's offer alone, and the old selection is dropped even
    // though "Guerriero" was offered before.
    EXPECT_EQ(controls.ProfessionItems, std::vector<std::string>{"Guerriero"});
    EXPECT_EQ(controls.ProfessionSelected, "");
    EXPECT_EQ(controls.OptionEnabled, (std::array<bool, kOptionCount>{}));

    EXPECT_EQ(s.RealmName, "");
    EXPECT_EQ(s.SecondarySkillName, (std::array<std::string, 4>{"", "", "", ""}));
    EXPECT_EQ(s.VariousSkill, (std::array<std::string, 4>{"0", "30", "0", "0"}));
    // The clearing happens before the Troll row is applied: Special[1] becomes "0" here, where
    // ApplyRaceRow alone would keep an old value.
    EXPECT_EQ(s.Special, (std::array<std::string, 7>{"0", "0", "0", "0", "0", "30", "10"}));
    EXPECT_EQ(s.MagicalSkill, (std::array<std::string, 3>{"0", "0", "0"}));
    EXPECT_EQ(s.PowerPoints, "0");
    EXPECT_EQ(s.Offense, (std::array<std::string, 2>{"15", "5"}));
    EXPECT_EQ(s.Stat, (std::array<std::string, 7>{"50", "50", "50", "50", "50", "60", "70"}));
    // A roll of 50 carries a bonus of 0, so each figure is the Troll's change alone. For example,
    // "FR" is 0 + 15 = 15.
    EXPECT_EQ(s.StatBonus, (std::array<std::string, 6>{"15", "-10", "15", "-15", "-15", "-10"}));
    // A draw of 0.99 gives floor(99), which is not below the Troll's chance.
    EXPECT_EQ(s.SpellLists, "0");
    EXPECT_EQ(s.BackgroundPoints, "1");
    EXPECT_EQ(state_.vars.RaceCode, "Troll   ");
    // No profession yet: the weapons take no stat and no "+ 15".
    EXPECT_EQ(s.WeaponCaption, (std::array<std::string, 2>{"Arma 1°", "Arma 2°"}));

    // What a race choice never touches.
    EXPECT_EQ(s.Level, "5");
    EXPECT_EQ(state_.vars.ProfessionCode, "Mago     ");
    EXPECT_EQ(state_.vars.ArmourCode, "CM");
    EXPECT_EQ(state_.vars.RealmStat, 3);
    EXPECT_EQ(state_.vars.RollThreshold, 20);
}

// Repeating the same choice still resets the list and the selection, and it takes a fresh set of
// rolls.
TEST_F(ChooseRaceTest, ChoosingTheSameRaceAgainRefillsTheListAndRollsAgain) {
    Choose("Nano");
    state_.controls.ProfessionSelected = "Scout";
    Choose("Nano", {90, 91, 92, 93, 94, 95, 96});
    EXPECT_EQ(state_.controls.ProfessionItems,
              (std::vector<std::string>{"Guerriero", "Scout", "Animista"}));
    EXPECT_EQ(state_.controls.ProfessionSelected, "");
    EXPECT_EQ(state_.sheet.Stat[kFR], "90");
}

// Were the spell draw taken first, 0.39 would feed a stat roll and the stats would come out
// shifted; as the last draw, floor(39) < 40 gives the list.
TEST_F(ChooseRaceTest, TakesTheSpellListDrawAfterTheStatRolls) {
    // "Elfo Noldor" has a chance of 40: 0.39 gives a spell list only as the last draw.
    Choose("Elfo Noldor", {50, 50, 50, 50, 50, 60, 70}, 0.39f);
    EXPECT_EQ(state_.sheet.Stat,
              (std::array<std::string, 7>{"50", "50", "50", "50", "50", "60", "70"}));
    EXPECT_EQ(state_.sheet.SpellLists, "1");
}

TEST_F(ChooseRaceTest, ClearsWhatThePreviousRaceWroteAndTheNextDoesNot) {
    Choose("Dorwinion");
    EXPECT_EQ(state_.sheet.Special[1], "15");
    // The Hobbit row has no leadership, so Dorwinion's 15 must not survive into the new character.
    Choose("Hobbit");
    EXPECT_EQ(state_.sheet.Special[1], "0");

    Choose("Corsaro");
    EXPECT_EQ(state_.sheet.SecondarySkillName[3], "Meteorologia");
    // The Rohirrim have a single secondary skill, so slot 3 loses both its name and its value.
    Choose("Rohirrim");
    EXPECT_EQ(state_.sheet.SecondarySkillName[2], "BO a Cavallo");
    EXPECT_EQ(state_.sheet.VariousSkill[2], "20");
    EXPECT_EQ(state_.sheet.SecondarySkillName[3], "");
    EXPECT_EQ(state_.sheet.VariousSkill[3], "0");

    Choose("Nano");
    // Beorniano's skill has no starting value, so slot 2 shows "0" instead of the "30" the Nano
    // row left there.
    Choose("Beorniano");
    EXPECT_EQ(state_.sheet.SecondarySkillName[2], "Cambiare Forma");
    EXPECT_EQ(state_.sheet.VariousSkill[2], "0");
}

}  // namespace
}  // namespace png
