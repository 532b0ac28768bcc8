// The sheet's undo history: whole states, taken back and again by copying them.
#include "engine/SheetHistory.h"

#include <algorithm>

namespace png {

namespace {

// Whether `a` and `b` are the same state but for what belongs to the roster's buttons, which a
// step neither covers nor restores.
bool SameSheet(const SheetSnapshot& a, const SheetSnapshot& b) {
    if (a.controls.ResetVisible == b.controls.ResetVisible &&
        a.vars.ArmourCode == b.vars.ArmourCode) {
        return a == b;
    }
    SheetSnapshot like_a = b;
    like_a.controls.ResetVisible = a.controls.ResetVisible;
    like_a.vars.ArmourCode = a.vars.ArmourCode;
    return a == like_a;
}

}  // namespace

SheetHistory::SheetHistory(std::size_t depth) : depth_(std::max<std::size_t>(depth, 1)) {}

SheetHistory::Change SheetHistory::Record(SheetSnapshot before, SheetSnapshot after, Run run) {
    const bool joins = run && run == newest_run_ && after_.empty() && !before_.empty();
    if (joins) {
        // The run's one step goes back to the state before the run began.
        // A run that came back to where it began is no step at all.
        if (SameSheet(after, before_.back())) {
            now_ = std::move(before_.back());
            before_.pop_back();
            newest_run_.reset();
            return Change::kUnmade;
        }
        now_ = std::move(after);
        return Change::kGrown;
    }
    if (SameSheet(after, before)) return Change::kNone;

    after_.clear();
    before_.push_back(std::move(before));
    now_ = std::move(after);
    newest_run_ = run;
    while (before_.size() > depth_) before_.pop_front();
    return Change::kNewStep;
}

bool SheetHistory::Undo(Engine& engine) { return Step(engine, before_, after_); }

bool SheetHistory::Redo(Engine& engine) { return Step(engine, after_, before_); }

bool SheetHistory::Step(Engine& engine, std::deque<SheetSnapshot>& from,
                        std::deque<SheetSnapshot>& to) {
    if (from.empty()) return false;
    if (!now_ || !Holds(engine, *now_)) return Forget();
    to.push_back(std::move(*now_));
    now_ = std::move(from.back());
    from.pop_back();
    newest_run_.reset();
    engine.Restore(*now_);
    return true;
}

bool SheetHistory::Holds(const Engine& engine, const SheetSnapshot& state) {
    return SameSheet(engine.Snapshot(), state);
}

bool SheetHistory::Forget() {
    before_.clear();
    after_.clear();
    now_.reset();
    newest_run_.reset();
    return false;
}

}  // namespace png
