// Property test of the sheet's undo history: sessions of generated actions with undos and redos
// among them show exactly the state of the same session without the actions taken back.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SheetHistory.h"
#include "properties/RapidCheckParams.h"
#include "properties/SessionModel.h"
#include "rules/race/RaceTable.h"

namespace png::test {
namespace {

// One action of the session. `number` picks the race, the profession (0..5 the six names,
// 6 and up the entry of the list as it stands) or the option button.
enum class Kind {
    kRace,
    kProfession,
    kLevelUp,
    kLevelDown,
    kThreshold,
    kOption,
    kInsert,
    kReveal,
    kReset,
    kEditRoster,
    kUndo,
    kRedo,
};

struct Action {
    Kind kind;
    int number = 0;
};

void showValue(const Action& action, std::ostream& os) {
    static constexpr const char* kNames[] = {"Race",      "Profession", "LevelUp", "LevelDown",
                                             "Threshold", "Option",     "Insert",  "Reveal",
                                             "Reset",     "EditRoster", "Undo",    "Redo"};
    os << kNames[static_cast<int>(action.kind)] << '(' << action.number << ')';
}

rc::Gen<Action> AnyAction() {
    const auto with = [](Kind kind, rc::Gen<int> numbers) {
        return rc::gen::map(std::move(numbers), [kind](int n) { return Action{kind, n}; });
    };
    const auto only = [](Kind kind) { return rc::gen::just(Action{kind, 0}); };
    return rc::gen::weightedOneOf<Action>({
        {4, with(Kind::kRace, rc::gen::inRange(0, static_cast<int>(kRaceCount)))},
        {5, with(Kind::kProfession, rc::gen::inRange(0, 12))},
        {3, only(Kind::kLevelUp)},
        {2, only(Kind::kLevelDown)},
        {1, only(Kind::kThreshold)},
        {6, with(Kind::kOption, rc::gen::inRange(0, kOptionCount))},
        {1, only(Kind::kInsert)},
        {1, only(Kind::kReveal)},
        {1, only(Kind::kReset)},
        {1, only(Kind::kEditRoster)},
        {6, only(Kind::kUndo)},
        {4, only(Kind::kRedo)},
    });
}

bool OnTheSheet(Kind kind) { return kind <= Kind::kOption; }

// Plays an action on the sheet. A profession by list entry is resolved against the list as it
// stands, so the same action means the same click in both sessions.
void PlayOnTheSheet(const Action& action, Engine& engine) {
    switch (action.kind) {
        case Kind::kRace:
            return engine.ChooseRace(
                std::string(kRaceNames[static_cast<std::size_t>(action.number)]));
        case Kind::kProfession: {
            if (action.number < 6) {
                engine.ChooseProfession(std::string(kProfessionFacts[action.number].name));
                return;
            }
            const auto& items = engine.controls().ProfessionItems;
            if (items.empty()) return;
            engine.ChooseProfession(
                items[static_cast<std::size_t>(action.number - 6) % items.size()]);
            return;
        }
        case Kind::kLevelUp:
            return engine.LevelUp();
        case Kind::kLevelDown:
            return engine.LevelDown();
        case Kind::kThreshold:
            return engine.StepRollThreshold();
        case Kind::kOption:
            engine.TakeBackgroundOption(action.number);
            return;
        default:
            return;
    }
}

// What the window shows of the sheet, with the random source's place: all of a snapshot but the
// roster's own buttons (whether "<<   Reset" shows, the armour code of the last row).
SheetSnapshot Shown(SheetSnapshot snapshot) {
    snapshot.vars.ArmourCode.clear();
    snapshot.controls.ResetVisible = false;
    return snapshot;
}

// The same session without what was taken back: a fresh engine over the same random sequence,
// given only the actions that stand.
struct Reference {
    Reference(std::uint32_t seed, int extremes) : random(seed, extremes), engine(random) {
        engine.LoadWindow();
    }
    SessionRandom random;
    Engine engine;
};

TEST(UndoProperties, TakingBackShowsTheSessionWithoutTheActionsTakenBack) {
    // Three hundred sessions a run, unless RC_PARAMS asks for another number, a seed or a replay.
    SetRapidCheckParams(300);
    std::size_t undone_total = 0;
    const bool held = rc::check("sessions with undos and redos", [&undone_total] {
        const auto seed = *rc::gen::arbitrary<std::uint32_t>();
        const int extremes = *rc::gen::element(0, 20);
        const auto actions = *rc::gen::container<std::vector<Action>>(AnyAction());

        SessionRandom random(seed, extremes);
        Engine engine(random);
        engine.LoadWindow();
        SheetHistory history;
        // The actions on the sheet that changed it and stand, oldest first, and those taken back,
        // the latest at the back.
        std::vector<Action> standing;
        std::vector<Action> taken_back;
        auto reference = std::make_unique<Reference>(seed, extremes);
        const auto replay = [&] {
            reference = std::make_unique<Reference>(seed, extremes);
            for (const Action& a : standing) PlayOnTheSheet(a, reference->engine);
        };

        for (std::size_t i = 0; i < actions.size(); ++i) {
            const Action& action = actions[i];
            const std::string at = "action " + std::to_string(i);
            const std::string roster = engine.roster();
            const bool reset_visible = engine.controls().ResetVisible;
            if (OnTheSheet(action.kind)) {
                const SheetSnapshot before = reference->engine.Snapshot();
                PlayOnTheSheet(action, reference->engine);
                const bool changed = reference->engine.Snapshot() != before;
                const bool step = history.Take(engine, [&] { PlayOnTheSheet(action, engine); }) !=
                                  SheetHistory::Change::kNone;
                RC_ASSERT(step == changed);
                if (changed) {
                    standing.push_back(action);
                    taken_back.clear();
                }
            } else if (action.kind == Kind::kUndo || action.kind == Kind::kRedo) {
                const bool undo = action.kind == Kind::kUndo;
                auto& from = undo ? standing : taken_back;
                auto& to = undo ? taken_back : standing;
                RC_ASSERT((undo ? history.Undo(engine) : history.Redo(engine)) == !from.empty());
                if (!from.empty()) {
                    to.push_back(from.back());
                    from.pop_back();
                    replay();
                    ++undone_total;
                }
                // The roster and its buttons stay as they are.
                RC_ASSERT(engine.roster() == roster);
                RC_ASSERT(engine.controls().ResetVisible == reset_visible);
            } else {
                switch (action.kind) {
                    case Kind::kInsert:
                        engine.AppendRosterRow();
                        break;
                    case Kind::kReveal:
                        engine.RevealResetButton();
                        break;
                    case Kind::kReset:
                        engine.ResetRoster();
                        break;
                    default:
                        engine.SetRosterText(roster + "\r\nnote " + std::to_string(i));
                        break;
                }
            }
            if (Shown(engine.Snapshot()) != Shown(reference->engine.Snapshot())) {
                RC_FAIL(at + ": the sheet differs from the session without the steps taken back");
            }
            RC_ASSERT(history.UndoCount() == standing.size());
            RC_ASSERT(history.RedoCount() == taken_back.size());
        }
    });
    EXPECT_TRUE(held);
    EXPECT_GT(undone_total, 0u);
}

}  // namespace
}  // namespace png::test
