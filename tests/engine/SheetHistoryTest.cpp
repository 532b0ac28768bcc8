// The sheet's undo history on the engine alone: each kind of step taken back and again, every
// member of the state covered, clicks that change nothing, the roster left alone, a step refused
// on a state it was not recorded on, and the memory budget.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SheetHistory.h"
#include "rules/profession/Profession.h"
#include "sheet/Fields.h"
#include "sheet/MemberTable.h"

namespace png {
namespace {

// A loaded engine over the program's own random source.
struct Session {
    MersenneRandomSource random;
    Engine engine{random};
    SheetHistory history;

    Session() { engine.LoadWindow(); }
    bool Take(const std::function<void(Engine&)>& action) {
        return history.Take(engine, [&] { action(engine); });
    }
};

// The part of the state that a step covers: the armour code and the reset button belong to the
// roster's buttons.
SheetSnapshot Covered(SheetSnapshot snapshot) {
    snapshot.vars.ArmourCode.clear();
    snapshot.controls.ResetVisible = false;
    return snapshot;
}

TEST(SheetHistory, EachStepGoesBackWholeAndAgainWithTheSameFigures) {
    using Act = std::function<void(Engine&)>;
    struct Case {
        const char* what;
        Act prepare;  // brings the engine to where the step is taken
        Act step;
    };
    const Act nothing = [](Engine&) {};
    const Act dwarf = [](Engine& e) { e.ChooseRace("Nano"); };
    const Act warrior = [](Engine& e) {
        e.LevelUp();
        e.ChooseRace("Nano");
        e.ChooseProfession("Guerriero");
    };
    const Case cases[] = {
        {"race choice", nothing, dwarf},
        {"the same race again", dwarf, dwarf},
        {"another race, over a finished character", warrior,
         [](Engine& e) { e.ChooseRace("Elfo Noldor"); }},
        {"profession, with hit-point dice", dwarf, [](Engine& e) { e.ChooseProfession("Scout"); }},
        {"bard, with spell-list trials", [](Engine& e) { e.ChooseRace("Dunedain"); },
         [](Engine& e) { e.ChooseProfession("Bardo"); }},
        {"+", nothing, [](Engine& e) { e.LevelUp(); }},
        {"-", [](Engine& e) { e.LevelUp(); }, [](Engine& e) { e.LevelDown(); }},
        {"roll threshold", nothing, [](Engine& e) { e.StepRollThreshold(); }},
        {"stat raise", warrior, [](Engine& e) { e.TakeBackgroundOption(0); }},
        {"a marked weapon", warrior, [](Engine& e) { e.TakeBackgroundOption(18); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        c.prepare(s.engine);
        const SheetSnapshot before = s.engine.Snapshot();
        ASSERT_TRUE(s.Take(c.step));
        const SheetSnapshot after = s.engine.Snapshot();
        ASSERT_NE(after, before);

        EXPECT_TRUE(s.history.Undo(s.engine));
        EXPECT_EQ(s.engine.Snapshot(), before);
        EXPECT_TRUE(s.history.Redo(s.engine));
        EXPECT_EQ(s.engine.Snapshot(), after);
        // Taken back, the same click again draws the same values.
        EXPECT_TRUE(s.history.Undo(s.engine));
        ASSERT_TRUE(s.Take(c.step));
        EXPECT_EQ(s.engine.Snapshot(), after);
        EXPECT_EQ(s.history.UndoCount(), 1u);
        EXPECT_EQ(s.history.RedoCount(), 0u);
    }
}

// A value other than the one given, of each kind the state holds.
bool Changed(bool on) { return !on; }
std::int16_t Changed(std::int16_t n) { return static_cast<std::int16_t>(n + 7); }
std::uint64_t Changed(std::uint64_t n) { return n + 7; }
std::string Changed(const std::string& text) { return text + "x"; }
std::vector<std::string> Changed(std::vector<std::string> items) {
    items.emplace_back("x");
    return items;
}
template <std::size_t kCount>
std::array<bool, kCount> Changed(std::array<bool, kCount> flags) {
    flags.back() = !flags.back();
    return flags;
}

// Changes one value of a dwarf's snapshot with `change` and records the change: a value the
// history covers makes a step that undo and redo take back and again whole; one it leaves alone
// makes none.
void ExpectOneValueTakenBack(const std::string& what, bool covered,
                             const std::function<void(SheetSnapshot&)>& change) {
    SCOPED_TRACE(what);
    MersenneRandomSource random;
    Engine engine(random);
    engine.LoadWindow();
    engine.ChooseRace("Nano");
    const SheetSnapshot before = engine.Snapshot();
    SheetSnapshot after = before;
    change(after);
    ASSERT_NE(after, before);

    SheetHistory history;
    ASSERT_EQ(history.Record(before, after), covered);
    if (!covered) return;
    engine.Restore(after);
    ASSERT_TRUE(history.Undo(engine));
    EXPECT_EQ(engine.Snapshot(), before);
    ASSERT_TRUE(history.Redo(engine));
    EXPECT_EQ(engine.Snapshot(), after);
}

// Walks the sheet's field table and the member tables, which the compiler checks against the
// structs: whatever member the state gains is tried here too.
TEST(SheetHistory, EveryValueOfTheStateIsTakenBackButTheRostersButtons) {
    for (const FieldRow& row : kFields) {
        for (int i = 0; i < row.Count; ++i) {
            ExpectOneValueTakenBack(std::string(row.Name) + " " + std::to_string(i), true,
                                    [&](SheetSnapshot& s) {
                                        std::string& text = row.Texts(s.sheet)[i];
                                        text = Changed(text);
                                    });
        }
    }
    int index = 0;
    ForEachMember<FormVariables>([&](auto member) {
        const bool covered = !detail::SameMember(member, &FormVariables::ArmourCode);
        ExpectOneValueTakenBack(
            "form variable " + std::to_string(index++), covered,
            [&](SheetSnapshot& s) { s.vars.*member = Changed(s.vars.*member); });
    });
    index = 0;
    ForEachMember<ControlStates>([&](auto member) {
        const bool covered = !detail::SameMember(member, &ControlStates::ResetVisible);
        ExpectOneValueTakenBack(
            "control state " + std::to_string(index++), covered,
            [&](SheetSnapshot& s) { s.controls.*member = Changed(s.controls.*member); });
    });
    ExpectOneValueTakenBack("the random place", true,
                            [](SheetSnapshot& s) { s.random_place = Changed(s.random_place); });
}

TEST(SheetHistory, ClicksThatChangeNothingAndRosterActionsMakeNoStep) {
    Session s;
    s.Take([](Engine& e) { e.LevelUp(); });
    s.Take([](Engine& e) { e.ChooseRace("Hobbit"); });
    const SheetSnapshot hobbit = s.engine.Snapshot();

    const struct {
        const char* what;
        std::function<void(Engine&)> click;
    } idle[] = {
        {"a disabled option", [](Engine& e) { e.TakeBackgroundOption(3); }},
        {"a profession the race may not take", [](Engine& e) { e.ChooseProfession("Mago"); }},
        {"a name outside the race list", [](Engine& e) { e.ChooseRace("Hobbitt"); }},
        {"Inserisci", [](Engine& e) { e.AppendRosterRow(); }},
        {"the pointer over the reset corner", [](Engine& e) { e.RevealResetButton(); }},
        {"<<   Reset", [](Engine& e) { e.ResetRoster(); }},
        {"a hand edit", [](Engine& e) { e.SetRosterText("note"); }},
    };
    for (const auto& click : idle) {
        SCOPED_TRACE(click.what);
        EXPECT_FALSE(s.Take(click.click));
        EXPECT_EQ(s.history.UndoCount(), 2u);
    }
    EXPECT_EQ(Covered(s.engine.Snapshot()), Covered(hobbit));

    s.Take([](Engine& e) { e.ChooseProfession("Scout"); });
    EXPECT_FALSE(s.Take([](Engine& e) { e.LevelUp(); })) << "\"+\" is disabled";
    EXPECT_EQ(s.history.UndoCount(), 3u);

    // "+" at the highest level changes nothing either.
    Session top;
    while (top.engine.sheet().Level != std::to_string(kMaxLevel)) top.engine.LevelUp();
    EXPECT_FALSE(top.Take([](Engine& e) { e.LevelUp(); }));
    EXPECT_EQ(top.history.UndoCount(), 0u);
}

TEST(SheetHistory, TakingBackLeavesTheRosterAndItsButtonsAlone) {
    Session s;
    s.Take([](Engine& e) { e.ChooseRace("Nano"); });
    s.Take([](Engine& e) { e.ChooseProfession("Guerriero"); });
    s.engine.AppendRosterRow();
    s.engine.SetRosterText(s.engine.roster() + "\r\nnote");
    s.engine.RevealResetButton();
    const std::string roster = s.engine.roster();
    const std::string armour = s.engine.state().vars.ArmourCode;

    EXPECT_TRUE(s.history.Undo(s.engine));
    EXPECT_EQ(s.engine.controls().ProfessionSelected, "");
    EXPECT_TRUE(s.history.Undo(s.engine));
    EXPECT_EQ(s.engine.controls().RaceSelected, "");
    EXPECT_FALSE(s.history.Undo(s.engine)) << "the load is no step";
    EXPECT_TRUE(s.history.Redo(s.engine));
    EXPECT_EQ(s.engine.roster(), roster);
    EXPECT_EQ(s.engine.state().vars.ArmourCode, armour);
    EXPECT_TRUE(s.engine.controls().ResetVisible);
}

TEST(SheetHistory, ANewStepEndsWhatCouldBeTakenAgain) {
    Session s;
    s.Take([](Engine& e) { e.LevelUp(); });
    s.Take([](Engine& e) { e.LevelUp(); });
    s.history.Undo(s.engine);
    s.history.Undo(s.engine);
    EXPECT_EQ(s.history.RedoCount(), 2u);
    s.Take([](Engine& e) { e.StepRollThreshold(); });
    EXPECT_EQ(s.history.RedoCount(), 0u);
    EXPECT_FALSE(s.history.Redo(s.engine));
    EXPECT_EQ(s.engine.sheet().Level, "1");
    EXPECT_EQ(s.engine.controls().ThresholdText, "62");
}

TEST(SheetHistory, AStepIsTakenOnlyFromTheStateItWasRecordedOn) {
    const struct {
        const char* what;
        bool (SheetHistory::*take)(Engine&);
    } cases[] = {{"undo", &SheetHistory::Undo}, {"redo", &SheetHistory::Redo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        s.Take([](Engine& e) { e.LevelUp(); });
        s.Take([](Engine& e) { e.LevelUp(); });
        s.history.Undo(s.engine);  // level 2: one step to take back, one to take again
        // Changed past the history: neither step starts from level 4.
        s.engine.LevelUp();
        s.engine.LevelUp();
        const SheetSnapshot changed = s.engine.Snapshot();

        EXPECT_FALSE((s.history.*c.take)(s.engine));
        EXPECT_EQ(s.engine.Snapshot(), changed);
        EXPECT_EQ(s.history.UndoCount(), 0u);
        EXPECT_EQ(s.history.RedoCount(), 0u);
        EXPECT_EQ(s.history.Bytes(), sizeof(SheetHistory));
    }
}

TEST(SheetHistory, TheOldestStepsGoOnceTheBudgetIsFull) {
    constexpr std::size_t kBudget = 4096;
    MersenneRandomSource random;
    Engine engine(random);
    engine.LoadWindow();
    SheetHistory history(kBudget);
    for (int i = 0; i < 500; ++i) {
        history.Take(engine, [&] { engine.ChooseRace(i % 2 == 0 ? "Nano" : "Troll"); });
        ASSERT_LE(history.Bytes(), kBudget + sizeof(SheetHistory));
    }
    ASSERT_GT(history.UndoCount(), 2u);
    ASSERT_LT(history.UndoCount(), 500u);
    // The steps kept are whole: taking them all back reaches the state after the steps dropped.
    const std::size_t kept = history.UndoCount();
    for (std::size_t i = 0; i < kept; ++i) ASSERT_TRUE(history.Undo(engine));
    EXPECT_FALSE(history.Undo(engine));
    MersenneRandomSource replay_random;
    Engine replay(replay_random);
    replay.LoadWindow();
    for (std::size_t i = 0; i < 500 - kept; ++i) replay.ChooseRace(i % 2 == 0 ? "Nano" : "Troll");
    EXPECT_EQ(engine.Snapshot(), replay.Snapshot());
}

}  // namespace
}  // namespace png
