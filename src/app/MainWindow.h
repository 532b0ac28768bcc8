// The main window: every control of the engine, wired to the engine's handlers.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Layout.h"
#include "app/Timeline.h"
#include "app/UserNotifier.h"
#include "app/printing/window/PrintRunner.h"
#include "engine/Engine.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSessionManager;

namespace png::app {

class Announcer;
class OptionButton;
class ClickLabel;
class HoverArea;
class SelectionList;

// Builds the controls from the layout tables, runs the load handler, and from then on forwards
// each user event to exactly one engine handler and refreshes the widgets from the engine's state.
// Holds no rule and no figure of its own.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    // Runs engine.LoadWindow() and shows its state. "Stampa" hands the roster text to
    // `print_runner`, which tells the user through `notifier` how a print ended. The engine, the
    // runner and the notifier must outlive the window. Opens, when shown, at its layout position,
    // moved where needed to lie wholly inside its screen's available area.
    MainWindow(Engine& engine, PrintRunner& print_runner, UserNotifier& notifier,
               QWidget* parent = nullptr);
    ~MainWindow() override;

  signals:
    // Emitted once after every handler, when every widget shows the engine's state again.
    void refreshed();

  protected:
    // Enter presses the default button "+" wherever the focus is (a focused button takes Space,
    // as every button does); the roster box keeps its own Enter, which never gets here. Ctrl+Tab
    // and Ctrl+Shift+Tab move the focus on and back from every control, also from the roster
    // box, where Tab types a TAB.
    void keyPressEvent(QKeyEvent* event) override;
    // Closing the window ends the program and the roster with it: while the roster holds more
    // than its header, or the roster box's undo would bring back an earlier text (after
    // "<<   Reset", say), the user is asked first and may keep the window open. During a print the
    // user is asked too, since the print cannot outlive the window: to close, the print is
    // cancelled, and the window closes once it has ended (telling the user only where something
    // may still print).
    void closeEvent(QCloseEvent* event) override;
    // On Wayland, declares the window's whole drawn size to the compositor as its only size once
    // shown (the client area grown by the band that Qt's title bar takes inside it), and answers
    // a compositor that makes it fill the screen (maximised or full screen) by asking to be given
    // back at once.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // A label that shows one field of the sheet, with the text it shows now. A caption that is
    // data also names the value box beside it for screen readers, or `unnamed` while empty.
    struct BoundLabel {
        QLabel* label;
        Field field;
        int index;
        bool value_box;
        std::string shown;
        QLabel* names = nullptr;
        const char* unnamed = nullptr;
    };

    void BuildFrames();
    void BuildFigureRows();
    void BuildControls();
    void BuildOptionButtons();
    QWidget* ParentOf(int frame);
    // The keyboard's way round the window: race list, "-", "+", profession list, the 19 options
    // in index order, roster box, "Inserisci", "Stampa", then "<<   Reset" while it shows.
    void SetTabOrder();
    void Wire();

    // Hands the roster box's text to the engine when the user has edited it, runs `handler`,
    // then refreshes.
    template <typename Handler>
    void Run(Handler&& handler);
    // Run for an action on the sheet: `handler` runs as one sheet step of the timeline, which
    // Ctrl+Z takes back when it changed something; `name()`, asked after the handler, names the
    // step when Ctrl+Z or Ctrl+Y says what it took back or made again.
    template <typename Handler, typename Name>
    void Step(Handler&& handler, Name&& name);
    // Run for an action on the roster ("Inserisci", "<<   Reset"): what `handler` does to the
    // roster is one step of the roster box's undo history, and a roster step of the timeline.
    template <typename Handler>
    void RosterStep(TimelineStep kind, Handler&& handler);
    // Ctrl+Z (`undo`) or Ctrl+Y outside the roster box: takes the timeline's newest action back,
    // or makes again the one taken back before it, hands the roster box's text to the engine,
    // refreshes, and has screen readers say what it took back or made again. Returns what was
    // taken back or made again; nothing when there was nothing to.
    std::optional<TimelineStep> MoveOnTimeline(bool undo);
    // Has screen readers say `text` where the user is, without moving the focus (Announcer).
    void Say(const QString& text);
    // Has screen readers name the control with the focus, after a handler moved it.
    void TellFocus();
    // Has screen readers hear the roster box's line under the keyboard's cursor as its columns,
    // when the box has the focus and the line is not the one last said.
    void SayRosterLine();
    // "-" or "+" pressed: a hold begins, unless one of the same button is under way (the button
    // repeats by pressing again, and the pointer may leave it and come back while held).
    void StartLevelRun(QPushButton* button);
    // A click of "-" or "+", the first, a repeat or the last of a hold: runs `handler`; while the
    // button is held, the repeats come faster the longer it is held.
    void LevelStep(QPushButton* button, void (Engine::*handler)());
    // Ends the hold under way, if any: a step after it is a step of its own. Says the level where
    // the hold ended.
    void EndLevelRun();
    // Page Up (`direction` +1) or Page Down (-1) on "-" or "+": kLevelPage levels at once, as far
    // as the level goes, one step of the sheet's history; the repeats of a key held join the step
    // of its press. The level is said when the key is let go (EndLevelRun).
    void PageLevel(int direction, bool repeat);
    // The sheet's controls take their states from the engine. When the control with the focus
    // is disabled, the focus goes to the next enabled control of the sheet in the keyboard's
    // order (round to the race list), never out of the sheet to the roster box.
    void SwitchSheetControls(const ControlStates& controls);
    // Hands the roster box's text to the engine when the user has edited it (typed, pasted,
    // undone or redone) since the engine last had it.
    void TakeRosterEdits();
    // Hands the roster text, hand edits included, to the print runner, and returns.
    void Print();
    void Refresh();
    // Brings the roster box to the engine's roster text as one step of the box's own undo
    // history, so that the user can undo what "Inserisci" and "<<   Reset" did to it, in the box
    // or, as a roster step of the timeline, outside it.
    void RefreshRosterBox();
    // Whether ending the program now would lose roster text that the user has not agreed to lose:
    // the text in the box, or one that the box's undo would bring back.
    bool RosterAtRisk();
    // Asks the user whether to close and lose the roster; remembers a yes until the roster or
    // the sheet next changes.
    bool ConfirmDiscardRoster();
    // Asks the user whether to close and stop the print under way.
    bool ConfirmStopPrint();
    // Asks whether to close, losing `loss` (what closing loses; empty: nothing) and the print
    // under way, if any; the question follows the print's end while it waits for its answer.
    bool ConfirmClose(const QString& loss);
    // The desktop's logout: asks as a close does, where the session manager lets the program ask.
    void CommitData(QSessionManager& manager);
    void PlaceOnScreen();
    void HoldSizeOnWayland();

    // A hold of "-" or "+" under way, or of Page Up or Page Down: its steps are one step of the
    // sheet's history, the run numbered `number`.
    struct LevelRun {
        QPushButton* button;  // the button held; none for a Page key
        int number;  // tells the end of an earlier hold, which may come late, from this one
        std::string from_level;  // the level when the hold began
    };

    Engine& engine_;
    // The window's actions since it loaded, to take back and make again.
    std::unique_ptr<Timeline> timeline_;
    std::optional<TimelineStep> roster_step_;  // the roster's action under way, if any
    std::optional<LevelRun> level_run_;
    int level_runs_ = 0;
    QElapsedTimer level_held_;  // since the press that began the hold under way
    qint64 level_due_ = 0;      // when, after the press, the repeat after the waiting one is due
    PrintRunner& print_runner_;
    UserNotifier& notifier_;

    std::array<QGroupBox*, kFrameCount> frames_{};
    std::vector<BoundLabel> bound_;
    SelectionList* race_list_ = nullptr;
    SelectionList* profession_list_ = nullptr;
    QPlainTextEdit* roster_box_ = nullptr;
    std::array<OptionButton*, kOptionCount> option_buttons_{};
    QPushButton* level_down_ = nullptr;
    QPushButton* level_up_ = nullptr;
    QPushButton* insert_button_ = nullptr;
    QPushButton* print_button_ = nullptr;
    QPushButton* reset_button_ = nullptr;
    ClickLabel* threshold_label_ = nullptr;
    HoverArea* reset_hot_area_ = nullptr;
    Announcer* announcer_ = nullptr;
    int roster_line_ = -1;  // the roster box's line the keyboard's cursor was last read on
    std::string threshold_shown_;
    std::vector<std::string> professions_shown_;
    std::string roster_shown_;  // the roster text the box showed after the last handler
    bool discard_confirmed_ = false;
    // Whether the roster box has ever held work: only then can its undo bring work back.
    bool box_held_work_ = false;
    bool close_after_print_ = false;  // a close waits for the print it cancelled
    bool placed_ = false;
};

}  // namespace png::app
