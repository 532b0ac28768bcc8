// The window's one timeline for undo and redo outside the roster box: the choices on the sheet and
// the roster's "Inserisci" and "<<   Reset", in the order they were made.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/SheetHistory.h"

class QPlainTextEdit;
class QTextCursor;

namespace png::app {

// What an entry of the timeline is, and so what taking it back or again changes.
enum class TimelineStep {
    kSheet,   // a choice on the sheet: a race, a profession, a level step or hold, an option, the
              // roll threshold
    kInsert,  // "Inserisci": a row added to the roster
    kReset,   // "<<   Reset": the roster brought back to its header
};

// The window's actions in the order they were made, each an entry: a sheet step (one step of the
// sheet's history, held here) or a roster step (one step of the roster box's own undo history).
// Each entry has a name, which says what Undo took back or Redo made again.
// The roster has one history, the box's: the box's own keys and menu take the same roster steps
// back and make them again, and the user's typing adds steps of the box's own, which are no
// entries of the timeline.
//
// Each entry is in effect or taken back; a roster step is in effect exactly while the box's history
// has it made, whichever key made it or took it back last.
// - Undo takes back the newest entry in effect, Redo makes again the oldest one taken back: over
//   and over, they walk the actions back to the start and forward again, in their order.
// - A roster step that the box took back is taken back: Undo passes over it and Redo makes it
//   again, so no step is taken back or made again twice.
// - A roster step with the box's own edits over it (text typed after it, not undone in the box)
//   cannot be taken back without them: Undo passes over it, and it stays in effect. Likewise Redo
//   passes over a roster step that the box can make again only after typing that it took back.
//   Once that typing is undone, or made again, in the box, the step is within reach again.
// - A new action ends what can be made again: every entry taken back leaves the timeline. The box
//   keeps its own redo until its history drops it (typing there, or the next roster step); a
//   roster step that the box makes again after it left joins the timeline again, as its newest
//   entry. A roster step that the box's history dropped leaves the timeline.
// - The sheet's history keeps its newest SheetHistory::kDefaultDepth steps; a sheet step that it no
//   longer holds leaves the timeline, and the entries around it stay.
class Timeline {
  public:
    // `engine` and `roster_box` must outlive the timeline.
    Timeline(Engine& engine, QPlainTextEdit& roster_box);
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    const SheetHistory& sheet_history() const { return sheet_; }

    // Runs `action` on the engine as a new sheet step, or as part of the step of `run`, as
    // SheetHistory::Take does. An action that changes nothing the step covers is no action.
    // `name()`, asked after the action, names the step it made or grew.
    template <typename Action, typename Name>
    void TakeSheetStep(Action&& action, Name&& name, SheetHistory::Run run = std::nullopt) {
        Sync();
        const SheetHistory::Change change = sheet_.Take(engine_, std::forward<Action>(action), run);
        const bool named =
            change == SheetHistory::Change::kNewStep || change == SheetHistory::Change::kGrown;
        Recorded(change, named ? QString(std::forward<Name>(name)()) : QString());
    }
    // Makes `edit` to the roster box's text as one step of the box's undo history, and puts it on
    // the timeline as its newest entry, a roster step of `kind` (kInsert or kReset) named `name`.
    // The engine's roster is the caller's.
    void TakeRosterStep(TimelineStep kind, const QString& name,
                        const std::function<void(QTextCursor&)>& edit);

    // An entry taken back or made again.
    struct Moved {
        TimelineStep kind;
        QString name;  // as the entry was named when taken
    };
    // Takes back the newest entry in effect that can be taken back: a sheet step through the
    // sheet's history, a roster step as the box's own undo does. Returns what it took back, or
    // nothing (and changes nothing) when there is none. A roster step taken back leaves the
    // engine's roster as it was: the box's text is the caller's to hand on.
    std::optional<Moved> Undo();
    // Makes again the oldest entry taken back that can be made again, as Undo takes one back.
    std::optional<Moved> Redo();

  private:
    struct RosterMark;
    class RosterUndoItem;
    struct Entry {
        TimelineStep kind;
        bool sheet_in_effect = true;       // a sheet step's state; a roster step's is its mark's
        std::shared_ptr<RosterMark> mark;  // a roster step's, shared with the box's history
        QString name;
    };

    static bool InEffect(const Entry& entry);
    // Brings the entries up to date with what the box's history did since: the steps it dropped
    // leave, those it made again after they left join as the newest.
    void Sync();
    // What became of the sheet's history after a sheet step named `name`.
    void Recorded(SheetHistory::Change change, const QString& name);
    // A new action: the entries taken back leave the timeline.
    void EndRedo();
    // The sheet's history no longer leads to the engine's state: its steps are gone.
    void ForgetSheetSteps();

    Engine& engine_;
    QPlainTextEdit& roster_box_;
    SheetHistory sheet_;
    std::vector<Entry> entries_;  // the oldest first
    // Roster steps taken back that left the timeline, while the box's history can make them again.
    std::vector<Entry> left_;
};

}  // namespace png::app
