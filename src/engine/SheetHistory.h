// The sheet's undo history: the states the sheet went through, whole, to go back to and forward
// again.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/WindowState.h"

namespace png {

// Each step is kept as the whole state before it (SheetSnapshot: the figures, the form variables,
// the control states and the random source's place), a copy of a value and nothing more, so a step
// taken back draws the same values when it is made again. Not the roster, which has its own undo in
// the roster box, nor what belongs to the roster's buttons (Engine::Restore leaves those).
//
// A run of steps (a hold of "-" or "+", say) may be one step: each step of the run names it, and
// a step of the same run as the newest one joins it rather than adding a step of its own.
class SheetHistory {
  public:
    // The steps kept, the newest ones: more than a session at the table takes. A state takes
    // about 3 KiB, so the whole history stays within a few MiB.
    static constexpr std::size_t kDefaultDepth = 1000;

    // Keeps the newest `depth` steps (at least one).
    explicit SheetHistory(std::size_t depth = kDefaultDepth);

    // A run of steps that makes one step together, as Take and Record name it.
    using Run = std::optional<int>;

    // What Take or Record did to the history.
    enum class Change {
        kNone,     // the action changed nothing a step covers: the history is as it was
        kNewStep,  // a step of its own, now the newest (the oldest dropped past the depth)
        kGrown,    // the newest step, of the same run, now ends where the action left the sheet
        kUnmade,   // the newest step's run came back to where it began: that step is gone
    };

    // Runs `action` on `engine` as one step, or as part of the step of `run`. When it changes what
    // a step covers, the state before it is the newest to go back to, and what was taken back can
    // no longer be taken again; an action that changes nothing leaves the history as it is.
    // Returns what became of the history.
    template <typename Action>
    Change Take(Engine& engine, Action&& action, Run run = std::nullopt) {
        SheetSnapshot before = engine.Snapshot();
        std::forward<Action>(action)();
        return Record(std::move(before), engine.Snapshot(), run);
    }
    // Records the change from `before` to `after` as Take does.
    Change Record(SheetSnapshot before, SheetSnapshot after, Run run = std::nullopt);

    // Takes the newest step back: the engine returns to the state before it, random place
    // included. Returns false, and changes nothing, when there is no step to take back.
    //
    // A step is taken back or again only from the state it left: when what it covers was changed
    // past the history (by a handler not run through Take), the states held no longer lead to
    // the engine's, so they are all dropped, the engine is left as it is, and Undo and Redo
    // return false.
    bool Undo(Engine& engine);
    // Takes the step last taken back again. Returns false, and changes nothing, when there is none.
    bool Redo(Engine& engine);
    // What was taken back can no longer be taken again: an action made elsewhere ended it.
    void EndRedo() { after_.clear(); }

    std::size_t UndoCount() const { return before_.size(); }
    std::size_t RedoCount() const { return after_.size(); }
    // The state before each step that can be taken back, the oldest first.
    const std::deque<SheetSnapshot>& StatesBefore() const { return before_; }

  private:
    // Whether `engine` holds `state`, leaving out what Restore leaves.
    static bool Holds(const Engine& engine, const SheetSnapshot& state);
    // Drops every step held; returns false.
    bool Forget();
    // Goes to the newest state of `from` (the states before or after the steps) and keeps the
    // state left at the back of `to`, as Undo and Redo do.
    bool Step(Engine& engine, std::deque<SheetSnapshot>& from, std::deque<SheetSnapshot>& to);

    std::size_t depth_;
    std::deque<SheetSnapshot> before_;  // the state before each step, the oldest first
    std::optional<SheetSnapshot> now_;  // the state after the newest step: the engine's
    std::deque<SheetSnapshot> after_;  // the state after each step taken back, the last at the back
    Run newest_run_;                   // the run of the newest step, while it may grow
};

}  // namespace png
