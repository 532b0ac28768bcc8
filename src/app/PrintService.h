// The window's seams for printing and for messages to the user.
#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

class QWidget;

namespace png::app {

// The link between one print job and whoever waits for it, shared by two threads: the print
// service reports each answer it gets, the waiting side gives the job up once the service has
// gone the time limit without one. Every member is safe to call from any thread.
class PrintWatch {
  public:
    using Clock = std::chrono::steady_clock;

    // The clock of the time limit starts now.
    explicit PrintWatch(Clock::duration limit) : limit_(limit), last_answer_(Now()) {}

    // The print service answered (or the document moved on): the time limit starts again.
    void Answered() { last_answer_.store(Now(), std::memory_order_relaxed); }
    // Whether the service has now gone the whole time limit without an answer.
    bool Overdue() const {
        return Now() - last_answer_.load(std::memory_order_relaxed) >= limit_.count();
    }
    // The job is given up: from now on the service hands nothing more to the printer.
    void GiveUp() { given_up_.store(true, std::memory_order_relaxed); }
    // Whether the job was given up. A service that waits checks this between waits and stops
    // waiting once it is true.
    bool GivenUp() const { return given_up_.load(std::memory_order_relaxed); }

    Clock::duration limit() const { return limit_; }

  private:
    static Clock::rep Now() { return Clock::now().time_since_epoch().count(); }

    const Clock::duration limit_;
    std::atomic<Clock::rep> last_answer_;
    std::atomic<bool> given_up_{false};
};

// Prints the roster on the system's default printer, at once and without a dialog. Print() runs
// on a thread of its own, never the window's, and one print at a time.
class RosterPrintService {
  public:
    virtual ~RosterPrintService() = default;
    // Prints `roster` (rows separated by CR LF) as one document. Returns an empty string on
    // success, else the message (in Italian) that tells the user why nothing was printed. Calls
    // watch.Answered() whenever the print system answers, and hands nothing to the printer once
    // watch.GivenUp() is true.
    virtual QString Print(const std::string& roster, PrintWatch& watch) = 0;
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
