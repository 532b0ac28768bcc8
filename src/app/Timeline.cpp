// The window's timeline: sheet steps through the sheet's history, roster steps through the roster
// box's own undo history, which marks each of them with an undo item of the timeline's.
#include "app/Timeline.h"

#include <QAbstractUndoItem>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <iterator>

namespace png::app {

// What the box's history did with a roster step. Its place in the history lies between two undo
// positions, which stay where they are for as long as the history holds the step: the history
// only ever drops what lies past its position, or everything.
struct Timeline::RosterMark {
    bool held = true;  // the box's history still holds the step
    bool made = true;  // made, or made again, and not taken back since
    int before = 0;    // the box's undo position before the step
    int after = 0;     // and after it
};

// The undo item that rides in the step's edit block: the box's history undoes and redoes it with
// the step, and deletes it when it drops the step.
class Timeline::RosterUndoItem final : public QAbstractUndoItem {
  public:
    explicit RosterUndoItem(std::shared_ptr<RosterMark> mark) : mark_(std::move(mark)) {}
    ~RosterUndoItem() override { mark_->held = false; }
    void undo() override { mark_->made = false; }
    void redo() override { mark_->made = true; }

  private:
    std::shared_ptr<RosterMark> mark_;
};

Timeline::Timeline(Engine& engine, QPlainTextEdit& roster_box)
    : engine_(engine), roster_box_(roster_box) {}

Timeline::~Timeline() = default;

bool Timeline::InEffect(const Entry& entry) {
    return entry.mark ? entry.mark->made : entry.sheet_in_effect;
}

void Timeline::Sync() {
    const auto dropped = [](const Entry& entry) { return entry.mark && !entry.mark->held; };
    std::erase_if(entries_, dropped);
    std::erase_if(left_, dropped);
    const auto made_again =
        std::ranges::stable_partition(left_, [](const Entry& entry) { return !entry.mark->made; });
    std::move(made_again.begin(), made_again.end(), std::back_inserter(entries_));
    left_.erase(made_again.begin(), made_again.end());
}

void Timeline::Recorded(SheetHistory::Change change, const QString& name) {
    using Change = SheetHistory::Change;
    if (change == Change::kNone) return;
    EndRedo();
    const auto is_sheet = [](const Entry& entry) { return !entry.mark; };
    switch (change) {
        case Change::kNewStep: {
            entries_.push_back({TimelineStep::kSheet, true, nullptr, name});
            // Past its depth the sheet's history dropped its oldest step.
            if (static_cast<std::size_t>(std::ranges::count_if(entries_, is_sheet)) >
                sheet_.UndoCount()) {
                entries_.erase(std::ranges::find_if(entries_, is_sheet));
            }
            break;
        }
        case Change::kUnmade: {
            const auto newest = std::ranges::find_if(entries_.rbegin(), entries_.rend(), is_sheet);
            if (newest != entries_.rend()) entries_.erase(std::prev(newest.base()));
            break;
        }
        case Change::kGrown: {
            // The step now ends where the action left the sheet: its name says so.
            const auto newest = std::ranges::find_if(entries_.rbegin(), entries_.rend(), is_sheet);
            if (newest != entries_.rend()) newest->name = name;
            break;
        }
        case Change::kNone:
            break;
    }
}

void Timeline::EndRedo() {
    sheet_.EndRedo();
    const auto taken_back = std::ranges::stable_partition(entries_, InEffect);
    for (Entry& entry : taken_back) {
        if (entry.mark) left_.push_back(std::move(entry));
    }
    entries_.erase(taken_back.begin(), taken_back.end());
}

void Timeline::ForgetSheetSteps() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.mark; });
}

void Timeline::TakeRosterStep(TimelineStep kind, const QString& name,
                              const std::function<void(QTextCursor&)>& edit) {
    Sync();
    EndRedo();
    QTextDocument* document = roster_box_.document();
    auto mark = std::make_shared<RosterMark>();
    mark->before = document->availableUndoSteps();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    edit(cursor);
    // Last in the block, so that text typed right after the step is a step of its own.
    document->appendUndoItem(new RosterUndoItem(mark));
    cursor.endEditBlock();
    mark->after = document->availableUndoSteps();
    entries_.push_back({kind, true, std::move(mark), name});
}

std::optional<Timeline::Moved> Timeline::Undo() {
    Sync();
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (!InEffect(*entry)) continue;
        if (!entry->mark) {
            if (!sheet_.Undo(engine_)) {
                ForgetSheetSteps();
                return std::nullopt;
            }
            entry->sheet_in_effect = false;
            return Moved{TimelineStep::kSheet, entry->name};
        }
        // Typing over the step is the box's own, to undo there first.
        if (roster_box_.document()->availableUndoSteps() != entry->mark->after) continue;
        roster_box_.undo();
        return Moved{entry->kind, entry->name};
    }
    return std::nullopt;
}

std::optional<Timeline::Moved> Timeline::Redo() {
    Sync();
    for (Entry& entry : entries_) {
        if (InEffect(entry)) continue;
        if (!entry.mark) {
            if (!sheet_.Redo(engine_)) {
                ForgetSheetSteps();
                return std::nullopt;
            }
            entry.sheet_in_effect = true;
            return Moved{TimelineStep::kSheet, entry.name};
        }
        // Typing taken back before the step is the box's own, to redo there first.
        if (roster_box_.document()->availableUndoSteps() != entry.mark->before) continue;
        roster_box_.redo();
        return Moved{entry.kind, entry.name};
    }
    return std::nullopt;
}

}  // namespace png::app
