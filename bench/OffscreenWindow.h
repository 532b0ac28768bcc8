// What the window's timing programs share: a notifier that stays quiet, and a way to wait until
// the window has handled everything a step set off.
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QString>

#include "app/UserNotifier.h"

namespace png::bench {

// Tells nobody anything, and lets the window close.
class QuietNotifier final : public app::UserNotifier {
  public:
    void Warn(const QString& /*title*/, const QString& /*text*/) override {}
    bool Confirm(const QString& /*title*/, const QString& /*question*/, const QString& /*go_on*/,
                 const QString& /*keep*/) override {
        return true;
    }
};

// Handles every pending event, the repaints that a refresh schedules included, until none is
// left (bounded, in case a timer keeps firing).
inline void Settle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents)) break;
    }
}

}  // namespace png::bench
