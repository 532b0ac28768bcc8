// The sheet's undo history on the engine alone: each kind of step taken back and again, clicks that
// change nothing, the roster left alone, a step refused on a state it was not recorded on, the
// depth kept and a run of steps as one.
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

namespace png {
namespace {

// A loaded engine over the program's own random source.
struct Session {
    MersenneRandomSource random;
    Engine engine{random};
    SheetHistory history;

    Session() { engine.LoadWindow(); }
    bool Take(const std::function<void(Engine&)>& action) {
        return history.Take(engine, [&] { action(engine); }) != SheetHistory::Change::kNone;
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
    }
}

TEST(SheetHistory, TheOldestStepsGoPastTheDepth) {
    constexpr std::size_t kDepth = 40;
    constexpr int kSteps = 100;
    MersenneRandomSource random;
    Engine engine(random);
    engine.LoadWindow();
    SheetHistory history(kDepth);
    for (int i = 0; i < kSteps; ++i) {
        // Past the depth too, a step of its own: the oldest goes.
        ASSERT_EQ(history.Take(engine, [&] { engine.ChooseRace(i % 2 == 0 ? "Nano" : "Troll"); }),
                  SheetHistory::Change::kNewStep);
    }
    ASSERT_EQ(history.UndoCount(), kDepth);
    // The steps kept are whole: taking them all back reaches the state after the steps dropped.
    for (std::size_t i = 0; i < kDepth; ++i) ASSERT_TRUE(history.Undo(engine));
    EXPECT_FALSE(history.Undo(engine));
    MersenneRandomSource replay_random;
    Engine replay(replay_random);
    replay.LoadWindow();
    for (int i = 0; i < kSteps - static_cast<int>(kDepth); ++i) {
        replay.ChooseRace(i % 2 == 0 ? "Nano" : "Troll");
    }
    EXPECT_EQ(engine.Snapshot(), replay.Snapshot());
}

TEST(SheetHistory, AThousandStepsAreKeptByDefault) {
    Session s;
    s.Take([](Engine& e) { e.ChooseRace("Nano"); });
    for (int i = 0; i < 1000; ++i) s.Take([](Engine& e) { e.StepRollThreshold(); });
    EXPECT_EQ(s.history.UndoCount(), 1000u);
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(s.history.Undo(s.engine));
    EXPECT_EQ(s.engine.controls().RaceSelected, "Nano") << "the oldest step went first";
    EXPECT_EQ(s.engine.controls().ThresholdText, "60");
}

// A run (a hold of "-" or "+") is one step, however many clicks it makes, and the step after it
// is one of its own.
TEST(SheetHistory, ARunOfStepsIsOneStep) {
    Session s;
    using Change = SheetHistory::Change;
    s.Take([](Engine& e) { e.ChooseRace("Nano"); });
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(s.history.Take(
                      s.engine, [&] { s.engine.LevelUp(); }, 1),
                  i == 0 ? Change::kNewStep : Change::kGrown);
    }
    EXPECT_EQ(s.history.UndoCount(), 2u);
    s.history.Take(
        s.engine, [&] { s.engine.LevelUp(); }, 2);  // another hold
    s.Take([](Engine& e) { e.LevelUp(); });         // a single click
    EXPECT_EQ(s.history.UndoCount(), 4u);
    EXPECT_EQ(s.engine.sheet().Level, "33");

    ASSERT_TRUE(s.history.Undo(s.engine));
    ASSERT_TRUE(s.history.Undo(s.engine));
    EXPECT_EQ(s.engine.sheet().Level, "31");
    ASSERT_TRUE(s.history.Undo(s.engine));
    EXPECT_EQ(s.engine.sheet().Level, "1");
    EXPECT_EQ(s.engine.controls().RaceSelected, "Nano");
    ASSERT_TRUE(s.history.Redo(s.engine));
    EXPECT_EQ(s.engine.sheet().Level, "31");

    // A run that comes back to where it began leaves no step, and the steps before it stay.
    EXPECT_EQ(s.history.Take(
                  s.engine, [&] { s.engine.LevelUp(); }, 3),
              Change::kNewStep);
    EXPECT_EQ(s.history.Take(
                  s.engine, [&] { s.engine.LevelDown(); }, 3),
              Change::kUnmade);
    EXPECT_EQ(s.history.UndoCount(), 2u);
    EXPECT_EQ(s.history.RedoCount(), 0u);
    ASSERT_TRUE(s.history.Undo(s.engine));
    EXPECT_EQ(s.engine.sheet().Level, "1");

    // An action made elsewhere ends what could be taken again.
    ASSERT_EQ(s.history.RedoCount(), 1u);
    s.history.EndRedo();
    EXPECT_EQ(s.history.RedoCount(), 0u);
    EXPECT_FALSE(s.history.Redo(s.engine));
    EXPECT_EQ(s.engine.sheet().Level, "1");
}

}  // namespace
}  // namespace png
