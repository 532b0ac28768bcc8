// The sheet's undo history: the steps the user took on the sheet, to take back and to take again.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/WindowState.h"

namespace png {

// Each step is kept as the entries of the sheet's state that it changed, before and after (a level
// step a few bytes, a race choice a few hundred), so a whole session's history fits in a small,
// fixed budget; past it the oldest steps go.
//
// What a step covers: the figures, the form variables, the control states and the random source's
// place, every member of each as the sheet's field table and the member tables of the others name
// them (checked against the structs by the compiler, so a member added is covered or does not
// build). Not the roster, which has its own undo in the roster box, nor what belongs to the
// roster's buttons: whether "<<   Reset" shows, and the armour code of the last row inserted.
// Taking a step back or again leaves those as they are.
class SheetHistory {
  public:
    // Room for more than 25,000 of the largest steps (a race or a profession choice, under 300
    // bytes each), far more of the smaller ones: more than a session at the table takes.
    static constexpr std::size_t kDefaultBudget = 8u << 20;

    // Keeps the newest steps whose records fit in `budget_bytes` (at least the newest one).
    explicit SheetHistory(std::size_t budget_bytes = kDefaultBudget);

    // Runs `action` on `engine` as one step. When it changes what a step covers, the state before
    // it is the newest to go back to, and what was taken back can no longer be taken again; an
    // action that changes nothing leaves the history as it is. Returns whether it made a step.
    template <typename Action>
    bool Take(Engine& engine, Action&& action) {
        const SheetSnapshot before = engine.Snapshot();
        std::forward<Action>(action)();
        return Record(before, engine.Snapshot());
    }
    // Records the change from `before` to `after` as Take does.
    bool Record(const SheetSnapshot& before, const SheetSnapshot& after);

    // Takes the newest step back: the engine returns to the state before it, random place
    // included. Returns false, and changes nothing, when there is no step to take back.
    //
    // A step is applied only to the state it was recorded on: when what it covers was changed
    // past the history (by a handler not run through Take), no step held can be applied any
    // more, so they are all dropped, the engine is left as it is, and Undo and Redo return false.
    bool Undo(Engine& engine);
    // Takes the step last taken back again. Returns false, and changes nothing, when there is none.
    bool Redo(Engine& engine);

    std::size_t UndoCount() const { return undo_.size(); }
    std::size_t RedoCount() const { return redo_.size(); }
    // The memory that the steps take, in bytes: their records and the containers' own slots.
    std::size_t Bytes() const;

  private:
    // The entries a step changed: for each, its number, the text before and the text after.
    struct Step {
        std::string changes;
    };

    // Brings the entries that `step` changed to their texts before it (`forward` false) or after.
    // Returns false, and changes nothing, when an entry does not hold the text the step starts
    // from.
    static bool Apply(const Step& step, bool forward, Engine& engine);
    // Drops every step held; returns false.
    bool Forget();
    static std::size_t BytesOf(const Step& step);

    std::size_t budget_;
    std::size_t bytes_ = 0;  // BytesOf every step held
    std::deque<Step> undo_;  // oldest first
    std::deque<Step> redo_;  // the step last taken back at the back
};

}  // namespace png
