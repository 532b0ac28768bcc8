// The window's seam for messages to the user and for questions before something is lost.
#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace png::app {

// Tells the user something that needs their attention, or asks before something is lost. Tests
// replace it so nothing blocks.
class UserNotifier {
  public:
    virtual ~UserNotifier() = default;
    virtual void Warn(const QString& title, const QString& text) = 0;
    // Asks `question`, with a button `go_on` that goes on with what would lose the user's work and
    // a button `keep` that keeps it, which is the default and what Escape answers. Returns whether
    // the user chose `go_on`.
    virtual bool Confirm(const QString& title, const QString& question, const QString& go_on,
                         const QString& keep) = 0;
    // Changes what the question that Confirm is asking says, when what it is about changes while
    // it waits for its answer; nothing when no question is asked.
    virtual void UpdateQuestion(const QString& question) { static_cast<void>(question); }
};

// A notifier that shows a modal message box over `parent` (or the active window).
std::unique_ptr<UserNotifier> MakeMessageBoxNotifier(QWidget* parent);

}  // namespace png::app
