// The window's seams for printing and for messages to the user.
#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace png {
class Generator;
}

namespace png::app {

// Prints the roster on the system's default printer, at once and without a dialog.
class RosterPrintService {
  public:
    virtual ~RosterPrintService() = default;
    // Prints the generator's roster text as one document. Returns an empty string on success,
    // else the message (in Italian) that tells the user why nothing was printed. A failure
    // changes nothing in the generator.
    virtual QString Print(Generator& generator) = 0;
};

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
};

// The service that prints on the default printer through Qt.
std::unique_ptr<RosterPrintService> MakeDefaultPrintService();

// A notifier that shows a modal message box over `parent` (or the active window).
std::unique_ptr<UserNotifier> MakeMessageBoxNotifier(QWidget* parent);

}  // namespace png::app
