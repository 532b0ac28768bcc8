// The main window: built from the layout tables, one engine handler per event, then a refresh.
#include "app/MainWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSessionManager>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cassert>
#include <functional>
#include <string_view>
#include <utility>

#include "app/Accessibility.h"
#include "app/Hints.h"
#include "app/Keys.h"
#include "app/LevelKeys.h"
#include "app/LevelRepeat.h"
#include "app/RosterBoxText.h"
#include "app/RosterTabStops.h"
#include "app/Texts.h"
#include "app/Widgets.h"
#include "app/WindowPlacement.h"
#include "app/desktop/Wayland.h"
#include "app/printing/window/PrintMessages.h"
#include "engine/LevelSearch.h"

namespace png::app {

namespace {

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// No field ever holds a line break, so the first refresh writes every bound label.
const std::string kNeverShown = "\n";

QColor Grey(int level) { return QColor(level, level, level); }

void SetColours(QWidget* widget, QPalette::ColorRole background, const QColor& back,
                QPalette::ColorRole foreground, const QColor& fore) {
    QPalette palette = widget->palette();
    palette.setColor(background, back);
    palette.setColor(foreground, fore);
    widget->setPalette(palette);
}

QLabel* MakeCaption(QWidget* parent, const QRect& rect) {
    auto* caption = new CaptionLabel(parent);
    caption->setGeometry(rect);
    caption->setTextFormat(Qt::PlainText);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return caption;
}

// Sets the control's tooltip and what a screen reader adds to its name: the hint, then what the
// tooltip adds, each part once and none that only repeats the name.
void SetHints(QWidget* widget, const QString& hint, const QString& tooltip, const QString& name) {
    widget->setToolTip(ToolTipLines(tooltip));
    QStringList description;
    for (const QString& part : {hint, tooltip}) {
        if (!part.isEmpty() && !description.contains(part) && part != name) description << part;
    }
    widget->setAccessibleDescription(description.join(u'\n'));
}

ValueBox* MakeValueBox(QWidget* parent, const QRect& rect) {
    auto* box = new ValueBox(parent);
    box->setGeometry(rect);
    box->setTextFormat(Qt::PlainText);
    box->setAlignment(Qt::AlignCenter);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    box->setAutoFillBackground(true);
    SetColours(box, QPalette::Window, Qt::black, QPalette::WindowText, Qt::white);
    return box;
}

}  // namespace

MainWindow::MainWindow(Engine& engine, PrintRunner& print_runner, UserNotifier& notifier,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      engine_(engine),
      print_runner_(print_runner),
      notifier_(notifier) {
    setObjectName("Form1");
    setWindowTitle(Text(kWindowCaption));
    print_runner_.SetWindow(this);
    const QRect client = ToPixels(kClientArea);
    setGeometry(client);
    // On Wayland the compositor is told the size instead (HoldSizeOnWayland): a window whose size
    // Qt bounds cannot take the size that the compositor asks with "maximised", as it must.
    if (!OnWayland()) setFixedSize(client.size());
    setAutoFillBackground(true);
    // The window and its buttons share the grey; edges and shadows follow from it.
    setPalette(QPalette(Grey(kWindowGrey)));
    InstallAccessibleFactory<MainWindow>();

    BuildFrames();
    BuildFigureRows();
    BuildControls();
    BuildOptionButtons();
    timeline_ = std::make_unique<Timeline>(engine_, *roster_box_);
    // The hot area lies below every other control, so only its uncovered strip takes the pointer.
    reset_hot_area_->lower();
    announcer_ = new Announcer(this);
    SetTabOrder();
    Wire();

    Run([this] { engine_.LoadWindow(); });
    // The header the window starts with is no step the user could undo.
    roster_box_->document()->clearUndoRedoStacks();
}

QWidget* MainWindow::ParentOf(int frame) {
    if (frame == 0) return this;
    return frames_.at(static_cast<std::size_t>(frame - 1));
}

void MainWindow::BuildFrames() {
    for (std::size_t i = 0; i < kFrames.size(); ++i) {
        const FrameRow& row = kFrames[i];
        assert(row.number == static_cast<int>(i) + 1);
        auto* frame = new QGroupBox(Text(row.caption), this);
        frame->setObjectName(QStringLiteral("Frame%1").arg(row.number));
        frame->setGeometry(ToPixels(row.rect));
        frame->setToolTip(Text(row.tooltip));
        frames_[i] = frame;
    }
}

void MainWindow::BuildFigureRows() {
    for (const FigureRow& row : kFigureRows) {
        QWidget* parent = ParentOf(row.frame);
        QLabel* caption = nullptr;
        std::size_t caption_bound = 0;
        if (row.caption_w > 0) {
            caption =
                MakeCaption(parent, ToPixels({kCaptionX, row.y, row.caption_w, row.caption_h}));
            if (!row.caption_field) {
                caption->setObjectName(Text("Caption_" + LabelName(row.field, row.index)));
                caption->setText(Text(row.caption));
            } else {
                caption->setObjectName(Text(LabelName(*row.caption_field, row.index)));
                caption_bound = bound_.size();
                bound_.push_back({caption, *row.caption_field, row.index, false, kNeverShown});
            }
        }
        ValueBox* box = MakeValueBox(parent, ToPixels({row.box_x, row.y, row.box_w, row.box_h}));
        box->setObjectName(Text(LabelName(row.field, row.index)));
        box->setAccessibleName(Text(row.what));
        // The box's name says its figure too (see Accessibility.h); its description is the hint.
        const QString hint = FigureHint(row.field, row.index);
        box->SetHint(hint);
        box->setAccessibleDescription(hint);
        QList<QRect> covers;
        for (const TwipRect& rect : ControlsAbove(row)) covers << ToPixels(rect);
        box->SetCovers(std::move(covers));
        bound_.push_back({box, row.field, row.index, true, kNeverShown});
        if (caption != nullptr) {
            caption->setToolTip(ToolTipLines(hint));
            // Tests, and anything else that asks, know which box the caption speaks of.
            caption->setBuddy(box);
            if (row.caption_field) {
                bound_[caption_bound].names = box;
                bound_[caption_bound].unnamed = row.what;
            }
        }
    }
}

void MainWindow::BuildControls() {
    for (const ControlRow& row : kControls) {
        QWidget* parent = ParentOf(row.frame);
        QWidget* widget = nullptr;
        switch (row.kind) {
            case Kind::kList: {
                auto* list = new SelectionList(parent);
                SetColours(list, QPalette::Base, Qt::black, QPalette::Text, Qt::white);
                QPalette palette = list->palette();
                palette.setColor(QPalette::Disabled, QPalette::Text, Grey(kThresholdGrey));
                list->setPalette(palette);
                widget = list;
                break;
            }
            case Kind::kRosterBox: {
                auto* box = new RosterBox(parent);
                box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                box->setTabChangesFocus(false);
                roster_box_ = box;
                widget = box;
                break;
            }
            case Kind::kButton:
                widget = new WrapButton(Text(row.text), parent);
                break;
            case Kind::kThresholdLabel: {
                auto* label = new ClickLabel(parent);
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(Qt::AlignCenter);
                SetColours(label, QPalette::Window, Grey(kWindowGrey), QPalette::WindowText,
                           Grey(kThresholdGrey));
                threshold_label_ = label;
                widget = label;
                break;
            }
            case Kind::kHotArea:
                reset_hot_area_ = new HoverArea(parent);
                widget = reset_hot_area_;
                break;
        }
        widget->setObjectName(Text(row.name));
        widget->setGeometry(ToPixels(row.rect));
        if (*row.what != '\0') widget->setAccessibleName(Text(row.what));
        SetHints(widget, Text(row.hint), Text(row.tooltip), Text(row.what));
    }
    race_list_ = findChild<SelectionList*>("List1");
    profession_list_ = findChild<SelectionList*>("List2");
    level_down_ = findChild<QPushButton*>("Command2");
    level_up_ = findChild<QPushButton*>("Command3");
    insert_button_ = findChild<QPushButton*>("Command4");
    print_button_ = findChild<QPushButton*>("Command5");
    reset_button_ = findChild<QPushButton*>("Command6");
    assert(race_list_ && profession_list_ && roster_box_ && level_down_ && level_up_ &&
           insert_button_ && print_button_ && reset_button_ && threshold_label_ && reset_hot_area_);
    // Placed now that the box has its size; from here on they follow every edit of its text.
    new RosterTabStops(roster_box_);

    QStringList races;
    for (const std::string_view name : Engine::RaceNames()) races << Text(name);
    race_list_->ShowItems(races);
    // Races flow down in columns as wide as the list, which scrolls sideways.
    race_list_->setFlow(QListView::TopToBottom);
    race_list_->setWrapping(true);
    // Tight rows: all six professions fit the profession list without scrolling.
    const int row_height = race_list_->fontMetrics().height() + 1;
    race_list_->SetRowSize(race_list_->width() - 2 * race_list_->frameWidth(), row_height);
    profession_list_->SetRowSize(0, row_height);
    // One choice closes the profession list, so the first key must be able to choose its first
    // entry.
    profession_list_->SetNoCurrentOnFocus(true);

    level_up_->setDefault(true);
    reset_button_->hide();
    // The hints that the window builds: from the roster's columns, naming a key, from the rules.
    // The legend is long: its tooltip shows it, its key reads it out (not every entry to the box).
    roster_box_->setToolTip(ToolTipLines(RosterLegend()));
    roster_box_->setAccessibleDescription(
        QStringLiteral("%1. %2").arg(Text(kRosterBoxHint), LegendKeyHint()));
    SetHints(reset_button_, ResetHint(), ResetHint(), {});
    SetHints(threshold_label_, {}, ThresholdTip(), threshold_label_->accessibleName());
    SetHints(level_down_, Text(kLevelDownHint), LevelDownTip(), {});
    SetHints(level_up_, Text(kLevelUpHint), LevelUpTip(), {});

    // The roster's buttons name the keys that press them from anywhere.
    for (const auto& [button, key] :
         {std::pair{insert_button_, kInsertKey}, {print_button_, kPrintKey}}) {
        const QString hint =
            QStringLiteral("%1 (%2)").arg(button->accessibleDescription(), Text(key));
        button->setToolTip(hint);
        button->setAccessibleDescription(hint);
    }
}

void MainWindow::BuildOptionButtons() {
    QWidget* frame = ParentOf(kOptionFrame);
    for (std::size_t i = 0; i < kOptionButtons.size(); ++i) {
        const Option option = kOptionButtons[i].key;
        auto* button = new OptionButton(Text(Engine::OptionCaption(option)), frame);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        button->setGeometry(ToPixels(kOptionButtons[i].rect));
        // A choice made by mistake is one key away from being taken back: the hint says so.
        const QString hint = QStringLiteral("%1.\n%2").arg(OptionHint(option), UndoTip());
        button->setToolTip(hint);
        button->setAccessibleDescription(hint);
        option_buttons_[i] = button;
    }
}

void MainWindow::SetTabOrder() {
    std::vector<QWidget*> order = {race_list_, level_down_, level_up_, profession_list_};
    order.insert(order.end(), option_buttons_.begin(), option_buttons_.end());
    order.insert(order.end(), {roster_box_, insert_button_, print_button_, reset_button_});
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void MainWindow::Wire() {
    // Every action but the pointer's is a step of the timeline: those on the sheet through the
    // sheet's history, those on the roster through the roster box's.
    connect(race_list_, &SelectionList::userSelected, this, [this](const QString& race) {
        const std::string name = race.toStdString();
        Step([&] { engine_.ChooseRace(name); }, [&] { return race; });
        if (engine_.controls().RaceSelected == name) Say(RaceSaid(engine_.sheet(), name));
    });
    connect(
        profession_list_, &SelectionList::userSelected, this, [this](const QString& profession) {
            auto outcome = ClickOutcome::kIgnored;
            Step([&] { outcome = engine_.ChooseProfession(profession.toStdString()); },
                 [&] { return profession; });
            if (outcome == ClickOutcome::kTaken) {
                Say(ProfessionSaid(engine_.sheet(), profession.toStdString()));
            }
            if (outcome == ClickOutcome::kLevelTooHigh) {
                // The click was taken back whole: the engine stands where the click found it.
                const auto highest = HighestLevelForProfession(engine_, profession.toStdString());
                notifier_.Warn(windowTitle(), ProfessionLevelTooHigh(highest));
            }
        });
    // "-" and "+" repeat while held, and a hold is one step of the sheet's history.
    for (const auto& [button, handler] :
         {std::pair{level_down_, &Engine::LevelDown}, {level_up_, &Engine::LevelUp}}) {
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(kLevelRepeatDelay);
        connect(button, &QPushButton::pressed, this, [this, b = button] { StartLevelRun(b); });
        connect(button, &QPushButton::clicked, this,
                [this, b = button, h = handler] { LevelStep(b, h); });
        // A held key is one hold, however the X server repeats it; the Page keys step by many.
        auto* keys = new LevelKeys(button);
        connect(keys, &LevelKeys::paged, this, &MainWindow::PageLevel);
        // The Page key let go: the level where it ended is said once.
        connect(keys, &LevelKeys::pageEnded, this, [this] {
            if (level_run_ && level_run_->button == nullptr) EndLevelRun();
        });
        connect(button, &QPushButton::released, this, [this, b = button] {
            // A repeat releases and presses again with the button still down.
            if (b->isDown() || !level_run_) return;
            // A hold that ends on the button ends with a click, which comes right after this and
            // ends the hold itself; one that ends elsewhere (the pointer off the button, the focus
            // gone) has no click, and ends here once the events at hand are handled.
            QTimer::singleShot(0, this, [this, number = level_run_->number] {
                if (level_run_ && level_run_->number == number) EndLevelRun();
            });
        });
    }
    for (std::size_t i = 0; i < option_buttons_.size(); ++i) {
        connect(option_buttons_[i], &QPushButton::clicked, this, [this, i] {
            auto outcome = ClickOutcome::kIgnored;
            const CharacterSheet before = engine_.sheet();
            const Option option = kOptionButtons[i].key;
            Step([&] { outcome = engine_.TakeBackgroundOption(static_cast<int>(i)); },
                 [&] { return Text(Engine::OptionCaption(option)); });
            if (outcome == ClickOutcome::kTaken) Say(OptionSaid(before, engine_.sheet(), option));
            if (outcome == ClickOutcome::kLevelTooHigh) {
                const auto highest =
                    HighestLevelForOption(engine_, timeline_->sheet_history(), static_cast<int>(i));
                notifier_.Warn(windowTitle(), OptionLevelTooHigh(highest));
            }
        });
    }
    connect(insert_button_, &QPushButton::clicked, this, [this] {
        RosterStep(TimelineStep::kInsert, [this] { engine_.AppendRosterRow(); });
        Say(InsertSaid(engine_.roster()));
    });
    connect(print_button_, &QPushButton::clicked, this, &MainWindow::Print);
    connect(&print_runner_, &PrintRunner::idle, this, [this] {
        if (!close_after_print_) return;
        close_after_print_ = false;
        close();
    });
    connect(&print_runner_, &PrintRunner::noted, this, &MainWindow::Say);
    connect(reset_button_, &QPushButton::clicked, this, [this] {
        RosterStep(TimelineStep::kReset, [this] { engine_.ResetRoster(); });
        Say(Text(kResetSaid));
    });
    connect(threshold_label_, &ClickLabel::clicked, this, [this] {
        const auto said = [this] { return ThresholdSaid(engine_.controls().ThresholdText); };
        Step([this] { engine_.StepRollThreshold(); }, said);
        Say(said());
    });
    // The button shows up where the pointer passes: no choice of the user's to take back.
    connect(reset_hot_area_, &HoverArea::pointerMoved, this,
            [this] { Run([this] { engine_.RevealResetButton(); }); });

    // The two controls that only the pointer reaches get a key each, which does the same.
    auto* threshold_key = new QShortcut(QKeySequence(Text(kThresholdKey)), this);
    connect(threshold_key, &QShortcut::activated, threshold_label_, &ClickLabel::click);
    auto* reveal_key = new QShortcut(QKeySequence(Text(kRevealResetKey)), this);
    connect(reveal_key, &QShortcut::activated, this, [this] {
        Run([this] { engine_.RevealResetButton(); });
        // The button shows up far from the keyboard's focus, so the focus goes to it.
        if (reset_button_->isVisible()) reset_button_->setFocus(Qt::ShortcutFocusReason);
    });
    // The roster's buttons, from wherever the focus is; the roster box claims none of these keys.
    auto* insert_key = new QShortcut(QKeySequence(Text(kInsertKey)), this);
    connect(insert_key, &QShortcut::activated, insert_button_, &QPushButton::click);
    auto* print_key = new QShortcut(QKeySequence(Text(kPrintKey)), this);
    connect(print_key, &QShortcut::activated, print_button_, &QPushButton::click);
    // The timeline's undo and redo. The roster box claims the same keys for its own history
    // while it has the focus (RosterBox), so there they never get here.
    auto* undo_key = new QShortcut(QKeySequence(Text(kUndoKey)), this);
    connect(undo_key, &QShortcut::activated, this, [this] { MoveOnTimeline(true); });
    auto* redo_key = new QShortcut(this);
    redo_key->setKeys({QKeySequence(Text(kRedoKeys[0])), QKeySequence(Text(kRedoKeys[1]))});
    connect(redo_key, &QShortcut::activated, this, [this] { MoveOnTimeline(false); });
    // What the eye finds on the window, said on request.
    auto* skills_key = new QShortcut(QKeySequence(Text(kSecondarySkillsKey)), this);
    connect(skills_key, &QShortcut::activated, this,
            [this] { Say(SecondarySkillsSaid(engine_.sheet())); });
    auto* legend_key = new QShortcut(QKeySequence(Text(kLegendKey)), this);
    connect(legend_key, &QShortcut::activated, this,
            [this] { Say(RosterLegend().replace(u'\n', QStringLiteral(". "))); });
    // A line of the roster reached by the keyboard is read as its columns: on the way into the box
    // and on each move to another line.
    connect(roster_box_, &QPlainTextEdit::cursorPositionChanged, this, &MainWindow::SayRosterLine);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != roster_box_) return;
        roster_line_ = -1;
        SayRosterLine();
    });

    // A "yes" to losing the roster holds only for the roster it was given for. Until the box
    // first holds work its text is at most a header, so the look costs little.
    connect(roster_box_->document(), &QTextDocument::contentsChanged, this, [this] {
        discard_confirmed_ = false;
        if (!box_held_work_) box_held_work_ = Engine::HoldsWork(BoxToRosterText(*roster_box_));
    });
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &MainWindow::CommitData);
}

MainWindow::~MainWindow() {
    // The application's signals would otherwise still reach this window while its QWidget part
    // is torn down, moving the focus away from the controls.
    disconnect(qApp, nullptr, this, nullptr);
}

template <typename Handler, typename Name>
void MainWindow::Step(Handler&& handler, Name&& name) {
    EndLevelRun();
    Run([&] { timeline_->TakeSheetStep(handler, name); });
}

template <typename Handler>
void MainWindow::RosterStep(TimelineStep kind, Handler&& handler) {
    // A hold of "-" or "+" that goes on after it is a step of its own.
    EndLevelRun();
    roster_step_ = kind;
    Run(handler);
    roster_step_.reset();
}

std::optional<TimelineStep> MainWindow::MoveOnTimeline(bool undo) {
    EndLevelRun();
    std::optional<Timeline::Moved> moved;
    Run([&] {
        moved = undo ? timeline_->Undo() : timeline_->Redo();
        // A roster step went as the box's own undo or redo goes: the engine has its text at once.
        TakeRosterEdits();
    });
    Say(UndoSaid(moved.has_value(), moved ? moved->name : QString(), undo));
    if (!moved) return std::nullopt;
    return moved->kind;
}

void MainWindow::Say(const QString& text) { announcer_->Say(text); }

void MainWindow::StartLevelRun(QPushButton* button) {
    if (level_run_ && level_run_->button == button) return;
    EndLevelRun();
    level_run_ = LevelRun{button, ++level_runs_, engine_.sheet().Level};
    level_held_.start();
    // The first repeat comes after the delay, the second one interval later.
    const int first_interval = LevelRepeatInterval(kLevelRepeatDelay);
    level_due_ = kLevelRepeatDelay + first_interval;
    button->setAutoRepeatInterval(first_interval);
}

void MainWindow::LevelStep(QPushButton* button, void (Engine::*handler)()) {
    // A click that no press began (none comes from Qt's buttons) is a hold of its own.
    if (!level_run_ || level_run_->button != button) StartLevelRun(button);
    Run([this, handler] {
        timeline_->TakeSheetStep(
            [this, handler] { std::invoke(handler, engine_); },
            [this] { return LevelStepName(level_run_->from_level, engine_.sheet().Level); },
            level_run_->number);
    });
    if (button->isDown()) {
        // Each repeat has its time on the schedule, counted from the press: the wait set here is
        // what is left, once the repeat already waiting has come, until the one after it is due.
        // So the time between a repeat's timer and its handling never slows a hold down; after a
        // stall, the repeats catch up at most kLevelRepeatCatchUp.
        const qint64 waiting_at = level_held_.elapsed() + button->autoRepeatInterval();
        level_due_ += LevelRepeatInterval(level_due_);
        level_due_ = std::max(level_due_, waiting_at - kLevelRepeatCatchUp);
        button->setAutoRepeatInterval(
            static_cast<int>(std::max<qint64>(1, level_due_ - waiting_at)));
    } else {
        EndLevelRun();
    }
}

void MainWindow::EndLevelRun() {
    if (!level_run_) return;
    level_run_.reset();
    // Where the hold ended, not every step on the way.
    Say(LevelSaid(engine_.sheet()));
}

void MainWindow::PageLevel(int direction, bool repeat) {
    if (!repeat || !level_run_ || level_run_->button != nullptr) {
        EndLevelRun();
        level_run_ = LevelRun{nullptr, ++level_runs_, engine_.sheet().Level};
    }
    Run([this, direction] {
        timeline_->TakeSheetStep(
            [this, direction] {
                if (direction > 0) {
                    engine_.LevelUpBy(kLevelPage);
                } else {
                    engine_.LevelDownBy(kLevelPage);
                }
            },
            [this] { return LevelStepName(level_run_->from_level, engine_.sheet().Level); },
            level_run_->number);
    });
}

template <typename Handler>
void MainWindow::Run(Handler&& handler) {
    TakeRosterEdits();
    discard_confirmed_ = false;
    QWidget* focus = focusWidget();
    handler();
    Refresh();
    if (focusWidget() != focus) TellFocus();
    emit refreshed();
}

void MainWindow::TakeRosterEdits() {
    QTextDocument* document = roster_box_->document();
    if (!document->isModified()) return;
    std::string text = BoxToRosterText(*roster_box_);
    roster_shown_ = text;
    engine_.SetRosterText(std::move(text));
    // From here on the box counts as modified again once the user's edits, an undo or a redo
    // take it away from this state.
    document->setModified(false);
}

void MainWindow::SayRosterLine() {
    const QTextBlock block = roster_box_->textCursor().block();
    if (!roster_box_->hasFocus() || block.blockNumber() == roster_line_) return;
    roster_line_ = block.blockNumber();
    int row = 0;
    for (QTextBlock b = block; b.isValid() && b.blockNumber() > 0; b = b.previous()) {
        if (!b.text().trimmed().isEmpty()) ++row;
    }
    Say(RosterLineSaid(block.text(), row));
}

void MainWindow::TellFocus() {
    // Once the events at hand are out: a list that a choice disabled may still report its entry
    // as focused after the focus has left it, and a screen reader would name that entry.
    QTimer::singleShot(0, this, [this] {
        QWidget* focus = focusWidget();
        if (focus == nullptr || !focus->isEnabled()) return;
        QAccessibleEvent event(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    });
}

void MainWindow::Print() {
    Run([this] { print_runner_.Print(engine_.roster()); });
}

void MainWindow::Refresh() {
    const CharacterSheet& sheet = engine_.sheet();
    const ControlStates& controls = engine_.controls();

    for (BoundLabel& bound : bound_) {
        const std::string& text = FigureText(sheet, {bound.field, bound.index});
        if (text == bound.shown) continue;
        bound.shown = text;
        const QString shown = Text(text);
        if (bound.value_box) {
            static_cast<ValueBox*>(bound.label)->ShowFigure(shown);
            FigureShown(bound.label);
        } else {
            bound.label->setText(shown);
        }
        if (bound.names != nullptr) {
            bound.names->setAccessibleName(shown.isEmpty() ? Text(bound.unnamed) : shown);
            FigureShown(bound.names);
        }
    }
    if (controls.ThresholdText != threshold_shown_) {
        threshold_shown_ = controls.ThresholdText;
        const QString shown = Text(threshold_shown_);
        threshold_label_->setText(shown);
        FigureShown(threshold_label_);
    }
    // Each option says whether it is free or taken, and the points left.
    for (std::size_t i = 0; i < option_buttons_.size(); ++i) {
        option_buttons_[i]->SetStateSaid(OptionStateSaid(controls, sheet, kOptionButtons[i].key));
    }

    SwitchSheetControls(controls);
    reset_button_->setVisible(controls.ResetVisible);

    if (controls.ProfessionItems != professions_shown_) {
        professions_shown_ = controls.ProfessionItems;
        QStringList items;
        for (const auto& item : professions_shown_) items << Text(item);
        profession_list_->ShowItems(items);
    }
    profession_list_->ShowSelection(Text(controls.ProfessionSelected));
    race_list_->ShowSelection(Text(controls.RaceSelected));

    RefreshRosterBox();
}

void MainWindow::SwitchSheetControls(const ControlStates& controls) {
    std::vector<std::pair<QWidget*, bool>> sheet = {
        {race_list_, true},
        {level_down_, controls.LevelButtonsEnabled},
        {level_up_, controls.LevelButtonsEnabled},
        {profession_list_, controls.ProfessionListEnabled}};
    for (std::size_t i = 0; i < option_buttons_.size(); ++i) {
        sheet.emplace_back(option_buttons_[i], controls.OptionEnabled[i]);
    }
    // Enabled first, so that the focus may go to a control that the same action enables.
    for (const auto& [widget, enabled] : sheet) {
        if (enabled) widget->setEnabled(true);
    }
    // Qt would move the focus from a control it disables along the whole window's order, which
    // leads from the last option button into the roster box; the sheet's keys stay on the sheet.
    QWidget* focus = focusWidget();
    const auto at = std::ranges::find_if(sheet, [&](const auto& c) { return c.first == focus; });
    if (at != sheet.end() && !at->second) {
        const auto from = static_cast<std::size_t>(at - sheet.begin());
        QWidget* next = nullptr;
        for (std::size_t k = 1; k < sheet.size() && next == nullptr; ++k) {
            const auto& [widget, enabled] = sheet[(from + k) % sheet.size()];
            if (enabled && widget->isVisible()) next = widget;
        }
        if (next != nullptr) {
            next->setFocus(Qt::OtherFocusReason);
        } else {
            focus->clearFocus();  // the window itself keeps the keys
        }
    }
    for (const auto& [widget, enabled] : sheet) {
        if (!enabled) widget->setEnabled(false);
    }
}

void MainWindow::RefreshRosterBox() {
    const std::string& roster = engine_.roster();
    if (roster == roster_shown_) return;
    QTextDocument* document = roster_box_->document();
    const bool appended = roster.size() > roster_shown_.size() &&
                          roster.compare(0, roster_shown_.size(), roster_shown_) == 0 &&
                          !(!roster_shown_.empty() && roster_shown_.back() == '\r' &&
                            roster[roster_shown_.size()] == '\n');
    // One edit block is one step of the box's undo history. The text taken out stays in the
    // document's own store for the undo, so even a reset of a long roster copies nothing.
    const auto edit = [&](QTextCursor& cursor) {
        if (appended) {
            // Only the new rows go in: the rest of the box stays as it is.
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(RosterToBoxText(roster.substr(roster_shown_.size())));
        } else {
            cursor.select(QTextCursor::Document);
            cursor.insertText(RosterToBoxText(roster));
        }
    };
    if (roster_step_) {
        const QString name =
            *roster_step_ == TimelineStep::kInsert ? InsertStepName(roster) : Text(kResetStepName);
        timeline_->TakeRosterStep(*roster_step_, name, edit);
    } else {
        // The header the window loads with, which is no step of the user's.
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        edit(cursor);
        cursor.endEditBlock();
    }
    // The newest row is the one worth seeing.
    roster_box_->moveCursor(QTextCursor::End);
    roster_box_->ensureCursorVisible();
    roster_shown_ = roster;
    document->setModified(false);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Tab and Ctrl+Shift+Tab move the focus from any control, the roster box included,
    // where Tab types a TAB.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        focusNextPrevChild(event->key() == Qt::Key_Tab &&
                           !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Enter is the key of "+" alone, also where another button has the focus: once a profession
    // is chosen "+" is disabled and Enter changes nothing.
    if (level_up_->isVisible() && level_up_->isEnabled()) level_up_->click();
    event->accept();
}

bool MainWindow::RosterAtRisk() {
    TakeRosterEdits();
    // After "<<   Reset" the roster is its header alone, and its rows are still an undo away; an
    // undo over a box that never held more than a header brings back nothing to lose.
    return !discard_confirmed_ && (engine_.RosterHoldsWork() ||
                                   (box_held_work_ && roster_box_->document()->isUndoAvailable()));
}

bool MainWindow::ConfirmDiscardRoster() {
    discard_confirmed_ = ConfirmClose(Text(kDiscardRosterQuestion));
    return discard_confirmed_;
}

bool MainWindow::ConfirmStopPrint() { return ConfirmClose({}); }

bool MainWindow::ConfirmClose(const QString& loss) {
    // One question for all that closing loses: a print running is cancelled too. It says what
    // holds when it is answered: a print that ends meanwhile is no longer cancelled.
    const auto question = [this, loss]() -> QString {
        if (!print_runner_.Busy()) return loss.isEmpty() ? PrintEndedQuestion() : loss;
        return loss.isEmpty() ? CloseDuringPrintQuestion()
                              : QString(loss + u' ' + CloseDuringPrintQuestion());
    };
    // The box's new words are said too: a screen reader speaks only what has the focus, the
    // box's button here.
    const QMetaObject::Connection follow = connect(&print_runner_, &PrintRunner::idle, this, [&] {
        const QString now = question();
        notifier_.UpdateQuestion(now);
        Say(now);
    });
    const bool go_on =
        notifier_.Confirm(windowTitle(), question(), Text(kGoOnAndClose), Text(kKeepAndCancel));
    disconnect(follow);
    return go_on;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    const bool asked = RosterAtRisk();
    if (asked && !ConfirmDiscardRoster()) {
        event->ignore();
        return;
    }
    if (print_runner_.Busy() && !close_after_print_ && !asked && !ConfirmStopPrint()) {
        event->ignore();
        return;
    }
    // Asked whether to cancel a print: it may have ended while the question was open.
    if (print_runner_.Busy()) {
        event->ignore();
        if (!std::exchange(close_after_print_, true)) print_runner_.Cancel(false);
        return;
    }
    event->accept();
}

void MainWindow::CommitData(QSessionManager& manager) {
    // Without leave to interact the desktop goes on regardless; there is no one to ask.
    const bool printing = print_runner_.Busy();
    const bool asked = RosterAtRisk();
    if ((!asked && !printing) || !manager.allowsInteraction()) return;
    bool go_on = !asked || ConfirmDiscardRoster();
    if (go_on && !asked) go_on = ConfirmStopPrint();
    manager.release();
    if (!go_on) manager.cancel();
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        PlaceOnScreen();
    }
    QWidget::showEvent(event);
    // The window's toplevel is made after its show event.
    if (OnWayland()) QTimer::singleShot(0, this, &MainWindow::HoldSizeOnWayland);
}

namespace {

constexpr Qt::WindowStates kFillingScreen = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !OnWayland()) return;
    // The window has taken the size the compositor asked for, as it must while it fills the
    // screen; the controls keep their places, and the window asks at once to be given back.
    if (windowState() & kFillingScreen) {
        QTimer::singleShot(0, this, [this] {
            if (windowState() & kFillingScreen) setWindowState(windowState() & ~kFillingScreen);
        });
    }
}

void MainWindow::HoldSizeOnWayland() {
    QWindow* window = windowHandle();
    if (window == nullptr) return;
    const QMargins frame = window->frameMargins();
    // The title bar that Qt draws takes the pointer in a band inside the window's right and
    // bottom edges as wide as its border there: the window grows by as much, so that the controls
    // on those edges (the hot area of "<<   Reset" among them) keep all of their place.
    const QSize client = ToPixels(kClientArea).size() + QSize(frame.right(), frame.bottom());
    resize(client);
    DeclareFixedSize(window, client.grownBy(frame));
    // The declaration takes effect with the next frame.
    update();
}

void MainWindow::PlaceOnScreen() {
    QMargins frame;
    if (const QWindow* window = windowHandle()) frame = window->frameMargins();
    // Until a window manager has framed the window, its frame is unknown; a title bar is the
    // least it will add.
    if (frame.isNull()) frame.setTop(style()->pixelMetric(QStyle::PM_TitleBarHeight));
    setGeometry(PlaceInside(ToPixels(kClientArea), frame, screen()->availableGeometry()));
}

}  // namespace png::app
