// The level buttons' keys: a held Space made one hold out of the X server's repeats, and the
// Page keys.
#include "app/LevelKeys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

namespace png::app {

namespace {

bool IsHoldKey(int key) { return key == Qt::Key_Space || key == Qt::Key_Select; }

// A key of no server's, which no server repeats: a test's, say.
bool Synthetic(const QKeyEvent& event) {
    return event.timestamp() == 0 && event.nativeScanCode() == 0;
}

// A key of the server's that a screen reader's bridge passed on again, without its time stamp.
bool Relayed(const QKeyEvent& event) {
    return event.timestamp() == 0 && event.nativeScanCode() != 0;
}

int ReleaseWait(const QKeyEvent& release) {
    return Relayed(release) ? LevelKeys::kRelayedReleaseWait : LevelKeys::kReleaseWait;
}

}  // namespace

LevelKeys::LevelKeys(QAbstractButton* button) : QObject(button), button_(button) {
    release_wait_.setSingleShot(true);
    release_wait_.setInterval(kReleaseWait);
    connect(&release_wait_, &QTimer::timeout, this, &LevelKeys::EndHold);
    page_wait_.setSingleShot(true);
    page_wait_.setInterval(kReleaseWait);
    connect(&page_wait_, &QTimer::timeout, this, &LevelKeys::EndPage);
    button_->installEventFilter(this);
}

bool LevelKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != button_) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (IsHoldKey(key.key())) return OnHoldPress(key);
            if (key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown) return OnPage(key);
            return false;
        }
        case QEvent::KeyRelease: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (IsHoldKey(key.key())) return OnHoldRelease(key);
            if (key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown) {
                page_released_ = key.timestamp();
                if (key.isAutoRepeat()) return true;
                if (Synthetic(key)) {
                    EndPage();
                } else {
                    page_wait_.start(ReleaseWait(key));
                }
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonPress:
            // A hold of the mouse's own: the repeat that a waiting release paused is the button's.
            if (!button_->autoRepeat()) button_->setAutoRepeat(true);
            return false;
        case QEvent::FocusOut:
        case QEvent::EnabledChange:
        case QEvent::Hide:
            // The button lets go and says so (released); the repeat stays paused until the
            // next press.
            held_key_.reset();
            release_time_.reset();
            release_wait_.stop();
            EndPage();
            return false;
        default:
            return false;
    }
}

bool LevelKeys::OnHoldPress(const QKeyEvent& event) {
    if (release_time_) {
        if (event.timestamp() == *release_time_) {
            Resume();
            return true;
        }
        EndHold();
    }
    // A repeat, whether Qt marked it or not; or a key held since before the focus came, which the
    // button leaves alone.
    if (held_key_ || event.isAutoRepeat()) return true;
    held_key_ = event.key();
    if (!button_->autoRepeat()) button_->setAutoRepeat(true);
    return false;
}

bool LevelKeys::OnHoldRelease(const QKeyEvent& event) {
    if (delivering_ || !held_key_ || event.key() != *held_key_) return false;
    if (event.isAutoRepeat() || release_time_) return true;
    if (Synthetic(event)) {
        held_key_.reset();
        return false;
    }
    // Stops the repeat with the button still down: no step while the release waits.
    button_->setAutoRepeat(false);
    release_time_ = event.timestamp();
    release_wait_.start(ReleaseWait(event));
    return true;
}

bool LevelKeys::OnPage(const QKeyEvent& event) {
    const bool repeat = event.isAutoRepeat() ||
                        (event.timestamp() != 0 && event.timestamp() == page_released_) ||
                        (Relayed(event) && page_wait_.isActive());
    page_wait_.stop();
    page_held_ = true;
    emit paged(event.key() == Qt::Key_PageUp ? 1 : -1, repeat);
    return true;
}

void LevelKeys::EndPage() {
    page_wait_.stop();
    if (!page_held_) return;
    page_held_ = false;
    emit pageEnded();
}

void LevelKeys::Resume() {
    release_time_.reset();
    release_wait_.stop();
    // The repeat starts again after the delay: for once, the wait between two repeats.
    const int delay = button_->autoRepeatDelay();
    button_->setAutoRepeatDelay(button_->autoRepeatInterval());
    button_->setAutoRepeat(true);
    button_->setAutoRepeatDelay(delay);
}

void LevelKeys::EndHold() {
    if (!held_key_) return;
    const int key = *held_key_;
    held_key_.reset();
    release_time_.reset();
    release_wait_.stop();
    button_->setAutoRepeat(true);
    // The release the button did not get: it stops the repeat and clicks, as for any key.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    delivering_ = true;
    QCoreApplication::sendEvent(button_, &release);
    delivering_ = false;
}

}  // namespace png::app
