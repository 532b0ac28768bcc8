// Printing beside the window: each "Stampa" runs the print program (generatore-png-stampa) as a
// process of its own, watched without waiting, with a time limit, a progress window and a cancel.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/UserNotifier.h"
#include "app/printing/shared/PrintProtocol.h"

namespace png::app {

// How long the print program may go without a word before the print is given up: past one
// time-out of the name resolver (5 s), well before CUPS' own (a minute per request). Its own work
// does not count, since it tells every few hundred lines measured and laid out, every page, every
// part of the document written out and every part sent.
inline constexpr std::chrono::milliseconds kPrintTimeLimit{10'000};
// How long a print runs before its progress window shows: a short print shows nothing.
inline constexpr std::chrono::milliseconds kShowProgressAfter{1'000};
// How long the note of a print that reached the queue stays.
inline constexpr std::chrono::milliseconds kNoteShownFor{4'000};
// How often the print service is tried again while a print has left a job in its queue without a
// document, to withdraw it.
inline constexpr std::chrono::milliseconds kWithdrawEvery{5'000};

// The print program: beside the running program, else in the package's folder of helpers.
QString PrintProgramPath();

// Runs the prints of "Stampa" one at a time, in the order asked, each in a process of the print
// program, so that the window never waits and nothing of the print stack reaches it. The next
// print's program is started ahead and reads its roster before anything else: a press starts no
// process, and nothing from before the press reaches the print. Each print ends with one word to
// the user: a note that closes itself, without the focus, when the queue keeps the job; else one
// message, true to the queue. A print silent for the time limit is killed, with those waiting
// behind it; one running after kShowProgressAfter shows a progress window beside the window.
// A job that a print left in the queue without a document (the print service stopped while it
// took the document) is withdrawn, by its number, as soon as the service answers again: tried
// again every kWithdrawEvery, and with every print asked meanwhile.
class PrintRunner final : public QObject {
    Q_OBJECT
  public:
    struct Program {
        QString path;
        QStringList arguments;
    };
    // How far the running print has gone, as its program has told.
    struct Progress {
        // As far as the print queue is concerned: the document still the program's own, being
        // handed over ("sending"), or kept by the queue ("queued").
        enum class Stage { kOwnWork, kSending, kQueued } stage = Stage::kOwnWork;
        QString printer;        // empty until the program names it
        int job = 0;            // 0 until the print service gives one
        int pages = 0;          // in all, once laid out
        std::string_view step;  // the last of print_line's counted steps; empty before
        qint64 done = 0;        // of that step: lines, pages painted or bytes
        qint64 total = 0;       // 0: not known yet
    };

    // `notifier` must outlive the runner.
    PrintRunner(Program program, std::chrono::milliseconds limit, UserNotifier& notifier,
                QObject* parent = nullptr);
    // Kills a print program still running.
    ~PrintRunner() override;

    // The window beside which the progress window and the note show, and whose title they take.
    void SetWindow(QWidget* window) { window_ = window; }
    void SetNoteShownFor(std::chrono::milliseconds shown_for) { note_shown_for_ = shown_for; }
    void SetWithdrawEvery(std::chrono::milliseconds every) { withdraw_every_ = every; }

    // Queues one print of `roster`; returns at once.
    void Print(std::string roster);
    // Whether a print is running or waiting.
    bool Busy() const { return process_ != nullptr || !waiting_.empty(); }
    // Cancels the print running and drops those waiting: before a job exists, nothing reaches the
    // print queue; once it does, that job and no other is withdrawn. The user is told which when
    // the print ends; with `tell_clean_cancel` false, only when something may still print.
    void Cancel(bool tell_clean_cancel = true);

    // The running print: its program's process id (0 without one) and how far it has gone.
    qint64 processId() const { return process_ != nullptr ? process_->processId() : 0; }
    const Progress& progress() const { return progress_; }
    // The jobs that prints left in the queue without a document, still to withdraw.
    std::vector<int> leftJobs() const;
    // The progress window and the note, once they have been shown.
    QProgressDialog* progressWindow() const { return progress_window_.data(); }
    QLabel* note() const { return note_.data(); }

  signals:
    // The running print has moved on (a line of the print program).
    void progressed();
    // No print runs or waits any more, and the last one's message has been given.
    void idle();
    // Job `job`, which a print left without a document, is no longer in the queue.
    void leftJobGone(int job);
    // The note of a print that reached the queue shows, with `text`: a window that screen
    // readers do not see, so the window has them say its words.
    void noted(const QString& text);

  private:
    void StartSpare();
    void StartNext();
    void ReadLines();
    void Ended(int exit_code, QProcess::ExitStatus exit_status);
    PrintOutcome Judge(int exit_code, QProcess::ExitStatus exit_status) const;
    void ShowProgress();
    void UpdateProgress();
    void ShowNote(const QString& text);
    void PlaceBesideWindow(QWidget* popup) const;
    void WithdrawLeftJob();
    void LeftJobTried(int exit_code, QProcess::ExitStatus exit_status);

    const Program program_;
    const std::chrono::milliseconds limit_;
    UserNotifier& notifier_;
    QPointer<QWidget> window_;
    std::deque<std::string> waiting_;

    // The running print.
    QProcess* process_ = nullptr;
    Progress progress_;
    bool failed_to_start_ = false;
    bool timed_out_ = false;
    bool cancel_asked_ = false;
    bool tell_clean_cancel_ = true;
    QTimer silence_;
    QTimer show_progress_;

    // The next print's program, started ahead and waiting for its roster.
    QProcess* spare_ = nullptr;

    // The jobs left without a document, by printer and number, and the program withdrawing the
    // first of them.
    std::vector<std::pair<QString, int>> left_jobs_;
    QProcess* withdrawing_ = nullptr;
    bool try_again_soon_ = false;  // a print was asked during the try under way
    QTimer withdraw_again_;
    std::chrono::milliseconds withdraw_every_ = kWithdrawEvery;

    QPointer<QProgressDialog> progress_window_;  // a child of the window, when there is one
    QPointer<QLabel> note_;
    QTimer note_timer_;
    std::chrono::milliseconds note_shown_for_ = kNoteShownFor;
};

}  // namespace png::app
