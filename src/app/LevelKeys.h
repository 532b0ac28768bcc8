// The keys of the level buttons: a held Space is one hold, as a held mouse button is, and Page Up
// and Page Down step the level by many at once.
#pragma once

#include <QObject>
#include <QTimer>
#include <optional>

class QAbstractButton;
class QKeyEvent;

namespace png::app {

// Watches the keys of a button that repeats while held ("-" or "+"), from its construction on.
//
// Space (or Select) held on the button is one press, when the key goes down, and one release,
// when it comes up, as with the mouse: the button's own repeat steps in between, at the pace the
// window sets. An X server repeats a held key as a release and a press with the same time stamp;
// Qt marks the two as repeats only when the press is already queued behind the release, and the
// others arrive as a real release and a new press. So a release that Qt does not mark pauses the
// button's repeat (the button stays down) and waits up to kReleaseWait for a press with its time
// stamp: one that comes carries the hold on, without a step of its own; none, or a press of
// another time, ends the hold as the release would have, with the button's click. A release with
// no time stamp and no scan code (a synthetic one, which no server repeats) ends the hold at once.
// While a screen reader listens, Qt hands each key to it and passes the key on once it answers,
// without its time stamp (a scan code and no time stamp): such a release waits up to
// kRelayedReleaseWait, and the press of the same key that comes meanwhile, as relayed, carries
// the hold on. While a release waits, the focus leaving the button, or the button disabled, ends
// the hold without a click, as a held mouse button that leaves it does.
//
// Page Up and Page Down emit `paged`: +1 for Page Up, -1 for Page Down, with `repeat` for a
// repeat of the key held (marked by Qt, or with the time stamp of the key's release before it)
// rather than a new press, or relayed by a screen reader's bridge right after a relayed release.
// `pageEnded` follows the key's real release: an unmarked release waits for the press of a
// repeat as for Space; the focus leaving the button, or the button disabled or hidden, ends it
// too.
class LevelKeys : public QObject {
    Q_OBJECT
  public:
    // How long, in milliseconds, an unmarked release waits for the press of its repeat. The two
    // leave the server together, so the press follows at once; the wait only delays the click
    // that ends a hold, never adds a step.
    static constexpr int kReleaseWait = 50;
    // The same for a release relayed by a screen reader's bridge: its press comes once the screen
    // reader has answered for it too.
    static constexpr int kRelayedReleaseWait = 300;

    // Watches `button`, which must repeat while held (autoRepeat on) and outlives this.
    explicit LevelKeys(QAbstractButton* button);

  signals:
    void paged(int direction, bool repeat);
    void pageEnded();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Each returns whether the event stops here.
    bool OnHoldPress(const QKeyEvent& event);
    bool OnHoldRelease(const QKeyEvent& event);
    bool OnPage(const QKeyEvent& event);
    // The release waiting is the repeat's: the button's repeat goes on.
    void Resume();
    // The release waiting is the key's real one: the button takes it, and clicks.
    void EndHold();
    // The Page key held is let go.
    void EndPage();

    QAbstractButton* button_;
    std::optional<int> held_key_;          // the key held on the button, as far as is known
    std::optional<quint64> release_time_;  // an unmarked release waiting for its press
    QTimer release_wait_;
    quint64 page_released_ = 0;  // the time stamp of the last release of Page Up or Page Down
    bool page_held_ = false;     // a Page key is down, or its release waits for a repeat
    QTimer page_wait_;           // an unmarked release of a Page key waiting for its repeat
    bool delivering_ = false;    // the release that ends a hold is on its way to the button
};

}  // namespace png::app
