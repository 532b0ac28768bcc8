// Printing beside the window: each "Stampa" runs the print program (generatore-png-stampa) as a
// process of its own, watched without waiting, with a time limit, a progress window and a cancel.
#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "app/UserNotifier.h"
#include "app/printing/PrintMessages.h"

class QLabel;
class QProgressBar;
class QTemporaryDir;
class QWidget;

namespace png::app {

// How long the print service may go without a word before a print is given up. A print server
// that works answers within a second, over a network too; a lookup of the server's name may wait
// for one time-out of the name resolver (5 s) before it gets through. Ten seconds let that pass
// and still tell the user well before CUPS' own time-outs (a minute per request). The print
// program's own work does not count: it reports every page it paints, and every few hundred lines
// it lays out.
inline constexpr std::chrono::milliseconds kPrintTimeLimit{10'000};

// How long a print runs before its progress window shows: a short print shows nothing.
inline constexpr std::chrono::milliseconds kShowProgressAfter{1'000};

// The print program, as the installed program finds it: beside the running program (the build
// tree), else in the package's folder of helper programs.
QString PrintProgramPath();

// Runs the prints of "Stampa" one at a time, in the order they were asked for, each in a process of
// the print program, so that the window never waits and nothing that happens in the print stack
// reaches it. The program for the next print is started once a print ends (and by the first
// press) and waits for its roster, so that a press starts no process. Lives on the window's thread,
// which must run an event loop. Each print ends with at most one message through the notifier,
// which tells the truth about the print queue: "not printed" only when nothing was, or still can
// be, handed to it.
// - The time limit runs from the start and from each line of the program; once it passes, the
//   program is killed, and the prints waiting behind it are dropped with it (they would wait on
//   the same silent service).
// - A print still running after kShowProgressAfter shows a non-modal progress window (pages done
//   of pages in all) with a cancel button, which does as Cancel().
class PrintRunner final : public QObject {
    Q_OBJECT
  public:
    // The print program and its arguments.
    struct Program {
        QString path;
        QStringList arguments;
    };

    // `notifier` must outlive the runner.
    PrintRunner(Program program, std::chrono::milliseconds limit, UserNotifier& notifier,
                QObject* parent = nullptr);
    // Kills a print program still running.
    ~PrintRunner() override;

    // The window over which the progress window and the messages show, and whose title they take.
    void SetWindow(QWidget* window);

    // Queues one print of `roster`; returns at once.
    void Print(std::string roster);
    // Whether a print is running or waiting.
    bool Busy() const { return process_ != nullptr || !waiting_.empty(); }
    // Cancels the print running and drops those waiting: before the document reaches the print
    // queue, nothing reaches it; once the queue has it, it is withdrawn. The user is told which
    // when the print ends; with `tell_clean_cancel` false, only when something may still print.
    void Cancel(bool tell_clean_cancel = true);

    // The process id of the print program running, or 0.
    qint64 processId() const;
    // The progress window, once it has been shown; hidden between prints.
    QDialog* progressWindow() const { return progress_.data(); }

  signals:
    // The running print has painted `done` of its `pages` pages (0 of 0 until it knows).
    void progressed(int done, int pages);
    // No print runs or waits any more, and the last one's message has been given.
    void idle();

  private:
    // How far the running print has gone, as far as the print queue is concerned.
    enum class Stage { kOwnWork, kSending, kSent };

    // Starts a print program that waits for its roster, unless one is waiting already.
    void StartSpare();
    void StartNext();
    void ReadLines();
    void Ended(int exit_code, QProcess::ExitStatus exit_status);
    PrintOutcome Judge(int exit_code, QProcess::ExitStatus exit_status) const;
    void GiveUp();
    void ShowProgress();
    void UpdateProgress();

    const Program program_;
    const std::chrono::milliseconds limit_;
    UserNotifier& notifier_;
    QPointer<QWidget> window_;
    std::deque<std::string> waiting_;

    // The running print.
    QProcess* process_ = nullptr;
    std::unique_ptr<QTemporaryDir> temporary_;  // its TMPDIR, removed when it ends
    QString printer_;
    Stage stage_ = Stage::kOwnWork;
    int pages_ = 0;
    int done_ = 0;
    bool failed_to_start_ = false;
    bool timed_out_ = false;
    bool cancel_asked_ = false;
    bool tell_clean_cancel_ = true;
    QTimer silence_;

    // The next print's program, started ahead and waiting for its roster.
    QProcess* spare_ = nullptr;
    std::unique_ptr<QTemporaryDir> spare_temporary_;
    bool spare_failed_ = false;
    QTimer show_progress_;

    QPointer<QDialog> progress_;  // a child of the window, when there is one
    QLabel* progress_label_ = nullptr;
    QProgressBar* progress_bar_ = nullptr;
};

}  // namespace png::app
