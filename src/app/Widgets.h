// The few widgets the window needs beyond Qt's own: lists that report each user selection once,
// value boxes, a clickable label, a hot area that reports the pointer, buttons whose text wraps,
// the roster box.
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

class QPainter;

namespace png::app {

class RosterLayout;

// Draws the frame that shows which control has the keyboard focus: a solid line of kFocusFrameWidth
// pixels in `colour`, just inside `rect`, so that it takes no room of its own.
inline constexpr int kFocusFrameWidth = 2;
void DrawFocusFrame(QPainter& painter, const QRect& rect, const QColor& colour);
// The frame's colours: on the controls of the window's grey and on white, and on the black lists.
inline constexpr QRgb kFocusOnLight = 0xff0000c0;
inline constexpr QRgb kFocusOnBlack = 0xffffbf00;

// `text` broken into lines of at most 70 characters at its blanks (a longer word keeps a line of
// its own), so that a long hint shows as a short paragraph rather than one line across the screen.
// Line breaks already in `text` stay.
QString ToolTipLines(const QString& text);

// A single-selection list that emits `userSelected` exactly once for every selection the user
// makes: a click on an entry (also on the one already selected), a move with the keyboard, Space
// on the entry under the keyboard cursor (also on the one already selected), a drag over the
// entries. Changes made through ShowItems/ShowSelection emit nothing. The signal comes once the
// list has handled the key or the pointer's event, so that what the choice does (a refresh that
// clears the selection, a message box) never runs in the middle of the list's own handling.
class SelectionList : public QListWidget {
    Q_OBJECT
  public:
    explicit SelectionList(QWidget* parent = nullptr);

    // Replaces the entries when they differ from `items`; the selection is then gone.
    void ShowItems(const QStringList& items);
    // Selects the entry with that text, or nothing for "" or a text that is not an entry.
    void ShowSelection(const QString& text);
    // The selected entry's text, "" for none.
    QString SelectedText() const;
    // Gives every entry this width and height in pixels; a width of 0 leaves the natural width.
    void SetRowSize(int width, int height);
    // Finds the entry that starts with the letters typed so far, as a list does, but blind to
    // accents and case.
    void keyboardSearch(const QString& search) override;
    // With `on`, no entry is current while none is selected, neither after the focus comes nor
    // after ShowSelection clears the selection, so that the first key (an arrow, Home, Space)
    // chooses the first entry and End the last one. Off by default: the focus then makes the
    // first entry current, as in any list.
    void SetNoCurrentOnFocus(bool on) { no_current_on_focus_ = on; }

  signals:
    void userSelected(const QString& text);

  protected:
    // Draws the focus frame over the list's border while the list has the focus.
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

  private:
    void OnSelectionChanged();
    // Runs the view's own handling of a user event, then emits the selection it made, if any, once.
    template <typename Handling>
    void HoldingChoice(Handling&& handling);

    bool showing_ = false;
    int holding_ = 0;    // the view's handlings of user events under way
    bool held_ = false;  // the selection changed while holding
    bool no_current_on_focus_ = false;
    QElapsedTimer typed_;  // since the last letter typed to find an entry
    QString typed_text_;   // the letters typed so far to find an entry
    // What ShowSelection last showed, and whether the user has changed the selection since.
    QString shown_selection_;
    bool user_changed_ = true;
};

// A label that shows one figure of the sheet; a class of its own so that assistive technologies
// can tell the figure from what it is (see Accessibility.h).
//
// The figure is drawn centred in the part of the box that shows: controls stacked above the box
// that cover its ends (the level's "-" and "+", as SetCovers names them) take that part away. A
// figure too wide for it is drawn smaller, never cut or overflowing: smaller all round down to the
// least height that keeps digits readable, narrower only from there on. The tooltip says what the
// figure is; while the figure is drawn smaller, the tooltip's first line is the whole figure.
class ValueBox : public QLabel {
    Q_OBJECT
  public:
    explicit ValueBox(QWidget* parent = nullptr);

    // Shows `figure` and brings the tooltip up to date.
    void ShowFigure(const QString& figure);
    // What the figure is, in the user's words: the tooltip's text.
    void SetHint(const QString& hint);
    // The places, in the parent's coordinates, of the controls stacked above the box: those across
    // its whole height hide the end of it that they cover.
    void SetCovers(QList<QRect> covers);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // The room the figure is drawn in: the part of the box that shows, less a little padding.
    QRectF TextRoom() const;
    // How far the figure is narrowed and lowered to fit its room: 1 and 1 for not at all.
    QSizeF Scale() const;
    void UpdateToolTip();

    QString hint_;
    QList<QRect> covers_;
};

// A caption beside a value box: what it shows, the box's name for screen readers says too (see
// Accessibility.h), so screen readers leave it out.
class CaptionLabel : public QLabel {
    Q_OBJECT
  public:
    explicit CaptionLabel(QWidget* parent = nullptr);
};

// A line that screen readers say as soon as it is given, wherever the keyboard's focus is, and
// which nothing shows on the screen: a label with no size, which the pointer passes through, that
// assistive technologies see as a notification (see Accessibility.h). Each Say shows it afresh,
// so that the same words said twice are said twice.
class Announcer : public QLabel {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* parent = nullptr);

    // Says `text` once the events at hand are handled, after what the screen reader says of them
    // (a list's new entry, a new focus); several texts given meanwhile are said together, in
    // order. An empty text adds nothing.
    void Say(const QString& text);
    // Shows `text` now (Say's second half).
    void SayNow(const QString& text);

  private:
    QStringList pending_;
};

// A label that emits `clicked` for a left-button press and release inside it, or for click().
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(QWidget* parent = nullptr);

    // Does what a click with the mouse does: emits `clicked`.
    void click();

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

// An invisible area that emits `pointerMoved` whenever the pointer moves over the part of it
// that no other control covers.
class HoverArea : public QLabel {
    Q_OBJECT
  public:
    explicit HoverArea(QWidget* parent = nullptr);

  signals:
    void pointerMoved();

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

// A push button whose text wraps onto a second line, at word breaks, when one line is too narrow,
// with the focus frame while it has the focus.
class WrapButton : public QPushButton {
    Q_OBJECT
  public:
    explicit WrapButton(const QString& text, QWidget* parent = nullptr);

    // The rectangle the text is drawn in, in the button's coordinates.
    QRect TextRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A background option's button: says, besides what it does, whether it is free or taken and the
// points left (see Accessibility.h), without an event for each change, which would flood a screen
// reader after every choice.
class OptionButton : public WrapButton {
    Q_OBJECT
  public:
    using WrapButton::WrapButton;

    // Whether the option is free or taken, and the points left: what a screen reader says first.
    void SetStateSaid(const QString& said) { state_said_ = said; }
    const QString& StateSaid() const { return state_said_; }

  private:
    QString state_said_;
};

// The roster box: a plain-text editor, with the focus frame over its border while it has the
// focus, whose undo history the window extends with its own changes of the text. Both redo keys
// (Keys.h) redo, on every desktop, as the undo key undoes; while the box has the focus these three
// keys are its own, before any shortcut of the window. The continuation of a line too long for the
// box is indented by kHangingIndentText in the box's font (see RosterLayout.h).
class RosterBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit RosterBox(QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void UpdateHangingIndent();

    RosterLayout* layout_ = nullptr;
};

}  // namespace png::app
