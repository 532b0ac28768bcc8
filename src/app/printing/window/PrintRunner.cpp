// Printing beside the window, in a process of its own.
#include "app/printing/window/PrintRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QProcessEnvironment>
#include <QScreen>
#include <QVBoxLayout>
#include <climits>
#include <utility>

#include "app/desktop/Wayland.h"
#include "app/printing/window/PrintMessages.h"

namespace png::app {

namespace {

using namespace std::chrono_literals;

constexpr const char* kProgramName = "generatore-png-stampa";
using Stage = PrintRunner::Progress::Stage;

}  // namespace

QString PrintProgramPath() {
    const QDir here(QCoreApplication::applicationDirPath());
    const QString beside = here.filePath(QString::fromLatin1(kProgramName));
    if (QFileInfo(beside).isExecutable()) return beside;
    return QDir::cleanPath(here.filePath(QStringLiteral(PNG_PRINT_PROGRAM_FROM_PROGRAM_DIR "/") +
                                         QString::fromLatin1(kProgramName)));
}

PrintRunner::PrintRunner(Program program, std::chrono::milliseconds limit, UserNotifier& notifier,
                         QObject* parent)
    : QObject(parent), program_(std::move(program)), limit_(limit), notifier_(notifier) {
    silence_.setSingleShot(true);
    silence_.setTimerType(Qt::PreciseTimer);
    connect(&silence_, &QTimer::timeout, this, [this] {
        if (process_ == nullptr) return;
        timed_out_ = true;
        process_->kill();
    });
    show_progress_.setSingleShot(true);
    connect(&show_progress_, &QTimer::timeout, this, &PrintRunner::ShowProgress);
    withdraw_again_.setSingleShot(true);
    connect(&withdraw_again_, &QTimer::timeout, this, &PrintRunner::WithdrawLeftJob);
    note_timer_.setSingleShot(true);
    connect(&note_timer_, &QTimer::timeout, this, [this] {
        if (note_ != nullptr) note_->hide();
    });
}

PrintRunner::~PrintRunner() {
    if (window_ == nullptr) {
        delete progress_window_;
        delete note_;
    }
    // A print cannot outlive the window: the programs are stopped where they stand.
    for (QProcess* process : {process_, spare_, withdrawing_}) {
        if (process == nullptr) continue;
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
        delete process;
    }
}

void PrintRunner::Print(std::string roster) {
    waiting_.push_back(std::move(roster));
    if (process_ == nullptr) StartNext();
    // The service may be back: the new print would find it so.
    if (withdrawing_ != nullptr) try_again_soon_ = true;
    WithdrawLeftJob();
}

std::vector<int> PrintRunner::leftJobs() const {
    std::vector<int> jobs;
    for (const auto& [printer, job] : left_jobs_) jobs.push_back(job);
    return jobs;
}

void PrintRunner::Cancel(bool tell_clean_cancel) {
    waiting_.clear();
    if (progress_window_ != nullptr) progress_window_->window()->hide();
    if (process_ == nullptr || cancel_asked_) return;
    cancel_asked_ = true;
    tell_clean_cancel_ = tell_clean_cancel;
    // The program ends at once while the document is its own, and withdraws its job once there
    // is one. The time limit still runs: a program that does neither is killed.
    process_->terminate();
}

// Starts a print program that waits for its roster, unless one waits already.
void PrintRunner::StartSpare() {
    if (spare_ != nullptr) return;
    spare_ = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // It shows nothing: no display server is needed, whatever the desktop.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    spare_->setProcessEnvironment(environment);
    spare_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // One that ends while it waits is no use: the next print starts another.
    connect(spare_, &QProcess::finished, this, [this] {
        spare_->deleteLater();
        spare_ = nullptr;
    });
    spare_->start(program_.path, program_.arguments);
}

void PrintRunner::StartNext() {
    const std::string roster = std::move(waiting_.front());
    waiting_.pop_front();
    progress_ = {};
    failed_to_start_ = timed_out_ = cancel_asked_ = false;
    tell_clean_cancel_ = true;

    StartSpare();
    process_ = std::exchange(spare_, nullptr);
    process_->disconnect(this);
    connect(process_, &QProcess::readyReadStandardOutput, this, &PrintRunner::ReadLines);
    connect(process_, &QProcess::finished, this, &PrintRunner::Ended);
    const auto cannot_start = [this] {
        if (std::exchange(failed_to_start_, true)) return;
        // Not from inside the press that started it.
        QMetaObject::invokeMethod(
            this, [this] { Ended(-1, QProcess::CrashExit); }, Qt::QueuedConnection);
    };
    connect(process_, &QProcess::errorOccurred, this, [cannot_start](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) cannot_start();
    });
    silence_.start(limit_);
    if (progress_window_ == nullptr || !progress_window_->isVisible()) {
        show_progress_.start(kShowProgressAfter);
    }
    UpdateProgress();
    // Failed before the press, unheard.
    if (process_->state() == QProcess::NotRunning) return cannot_start();
    process_->write(roster.data(), static_cast<qint64>(roster.size()));
    process_->closeWriteChannel();
}

void PrintRunner::ReadLines() {
    // A handler of progressed() may run events, in which the print can end.
    for (QProcess* process = process_;
         process != nullptr && process == process_ && process->canReadLine();) {
        const QByteArray line = process->readLine().trimmed();
        const QList<QByteArray> words = line.split(' ');
        const std::string_view keyword(words[0].constData(), words[0].size());
        const qint64 first = words.value(1).toLongLong();
        const qint64 second = words.value(2).toLongLong();
        if (keyword == print_line::kPrinter) {
            progress_.printer = QString::fromUtf8(line.mid(words[0].size() + 1));
        } else if (keyword == print_line::kSending) {
            progress_.stage = Stage::kSending;
            progress_.step = print_line::kSent;
            progress_.done = progress_.total = 0;
        } else if (keyword == print_line::kJob) {
            progress_.job = static_cast<int>(first);
        } else if (keyword == print_line::kQueued) {
            progress_.stage = Stage::kQueued;
        }
        for (const std::string_view counted :
             {print_line::kColumns, print_line::kLayout, print_line::kPage, print_line::kWritten,
              print_line::kSent}) {
            if (keyword != counted) continue;
            progress_.step = counted;
            progress_.done = first;
            progress_.total = second;
            if (counted == print_line::kPage) progress_.pages = static_cast<int>(second);
        }
        // Any line is a step forward.
        silence_.start(limit_);
        emit progressed();
    }
    UpdateProgress();
}

PrintOutcome PrintRunner::Judge(int exit_code, QProcess::ExitStatus exit_status) const {
    using enum PrintOutcome;
    if (failed_to_start_) return kCannotStart;
    // One of the program's own statuses with a message; "printed" only after "queued" (below).
    const auto status = static_cast<PrintOutcome>(exit_code);
    if (exit_status == QProcess::NormalExit && !timed_out_ && exit_code > 0 &&
        status < kNotAnswering && !PrintOutcomeMessage(status, {}, 0).isEmpty()) {
        return status;
    }
    // Else killed, crashed, or ended without saying how: the stage it reached is what is known.
    // Once the queue keeps the job, only a cancel is left undone.
    if (progress_.stage == Stage::kQueued) return cancel_asked_ ? kNotWithdrawn : kPrinted;
    const bool sending = progress_.stage == Stage::kSending;
    if (cancel_asked_) return sending ? kCancelledWhileSending : kCancelled;
    if (timed_out_) return sending ? kNotAnsweringWhileSending : kNotAnswering;
    return sending ? kBrokeWhileSending : kBroke;
}

void PrintRunner::Ended(int exit_code, QProcess::ExitStatus exit_status) {
    if (process_ == nullptr) return;
    ReadLines();
    const PrintOutcome outcome = Judge(exit_code, exit_status);
    const Progress ended = progress_;
    const bool tell =
        tell_clean_cancel_ || MayStillPrint(outcome) || outcome == PrintOutcome::kNotWithdrawn;
    process_->disconnect(this);
    process_->deleteLater();
    process_ = nullptr;
    silence_.stop();
    // The prints behind a silent service would wait on it in turn.
    if (timed_out_) waiting_.clear();
    if (!waiting_.empty()) {
        StartNext();
    } else {
        show_progress_.stop();
        if (progress_window_ != nullptr) progress_window_->window()->hide();
    }
    if (outcome == PrintOutcome::kPrinted) ShowNote(PrintDeliveredNote(ended.pages, ended.job));
    if (outcome == PrintOutcome::kIncomplete && ended.job > 0) {
        left_jobs_.emplace_back(ended.printer, ended.job);
        WithdrawLeftJob();
    }
    // Last: a message box runs events, among them the next print's lines and new presses.
    const QString message = PrintOutcomeMessage(outcome, ended.printer, ended.job);
    if (tell && !message.isEmpty()) {
        notifier_.Warn(window_ ? window_->windowTitle() : QString(), message);
    }
    if (!Busy()) {
        StartSpare();
        emit idle();
    }
}

void PrintRunner::ShowProgress() {
    if (process_ == nullptr) return;
    if (progress_window_ == nullptr) {
        QWidget* parent = window_;
        if (OnWayland() && window_ != nullptr) {
            // There a window of its own takes the keyboard: a popup of the window, in a frame of
            // its own, does not.
            auto* popup = new QFrame(window_, Qt::ToolTip);
            popup->setFrameShape(QFrame::Box);
            popup->setLayout(new QVBoxLayout);
            popup->layout()->setContentsMargins(1, 1, 1, 1);
            parent = popup;
        }
        progress_window_ = new QProgressDialog(parent);
        if (parent != window_) {
            // A dialog is a window of its own unless told otherwise.
            progress_window_->setWindowFlags(Qt::Widget);
            parent->layout()->addWidget(progress_window_);
        }
        progress_window_->setWindowModality(Qt::NonModal);
        // The keys the user is typing stay with the sheet.
        progress_window_->setAttribute(Qt::WA_ShowWithoutActivating);
        progress_window_->setWindowTitle(PrintProgressTitle());
        progress_window_->setCancelButtonText(PrintCancelButtonText());
        // Shown, hidden and reset by the runner alone.
        progress_window_->setMinimumDuration(INT_MAX);
        progress_window_->setAutoReset(false);
        progress_window_->setAutoClose(false);
        progress_window_->setMinimumWidth(progress_window_->fontMetrics().averageCharWidth() * 50);
        // The cancel button, Escape and the window's close button all cancel.
        connect(progress_window_, &QProgressDialog::canceled, this, [this] { Cancel(); });
    }
    UpdateProgress();
    QWidget* shown = progress_window_->window();
    // In a popup, the progress window is one of its widgets, hidden by a cancel.
    if (shown != progress_window_) progress_window_->show();
    PlaceBesideWindow(shown);
    shown->show();
}

void PrintRunner::UpdateProgress() {
    if (progress_window_ == nullptr) return;
    const Progress& p = progress_;
    progress_window_->setLabelText(PrintProgressText(p.step, p.done, p.total));
    // No total: only busy. A document's bytes are counted in KiB, so that they fit.
    const int unit = p.step == print_line::kSent || p.step == print_line::kWritten ? 1024 : 1;
    progress_window_->setRange(0, static_cast<int>((p.total + unit - 1) / unit));
    progress_window_->setValue(static_cast<int>((p.done + unit - 1) / unit));
}

void PrintRunner::ShowNote(const QString& text) {
    if (note_ == nullptr) {
        // A window of its own that takes no focus and no click, over no figure.
        note_ = new QLabel(window_,
                           Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        note_->setAttribute(Qt::WA_ShowWithoutActivating);
        note_->setAttribute(Qt::WA_TransparentForMouseEvents);
        note_->setFrameShape(QFrame::Box);
        note_->setMargin(note_->fontMetrics().height() / 2);
    }
    note_->setText(text);
    // A popup shown stays where it was shown on Wayland.
    if (OnWayland()) note_->hide();
    PlaceBesideWindow(note_);
    note_->show();
    note_timer_.start(note_shown_for_);
    emit noted(text);
}

// One try at a time, for the first job left: the program asks the print service once.
void PrintRunner::WithdrawLeftJob() {
    if (withdrawing_ != nullptr || left_jobs_.empty()) return;
    withdraw_again_.stop();
    const auto& [printer, job] = left_jobs_.front();
    withdrawing_ = new QProcess(this);
    withdrawing_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(withdrawing_, &QProcess::finished, this, &PrintRunner::LeftJobTried);
    connect(withdrawing_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        QMetaObject::invokeMethod(
            this, [this] { LeftJobTried(-1, QProcess::CrashExit); }, Qt::QueuedConnection);
    });
    // A service that takes the question and never answers is asked again later.
    QTimer::singleShot(limit_, withdrawing_, [process = withdrawing_] { process->kill(); });
    withdrawing_->start(program_.path,
                        program_.arguments + QStringList{QStringLiteral("--withdraw"), printer,
                                                         QString::number(job)});
    withdrawing_->closeWriteChannel();
}

void PrintRunner::LeftJobTried(int exit_code, QProcess::ExitStatus exit_status) {
    if (withdrawing_ == nullptr) return;
    withdrawing_->disconnect(this);
    withdrawing_->deleteLater();
    withdrawing_ = nullptr;
    const auto outcome = static_cast<PrintOutcome>(exit_code);
    const bool print_asked = std::exchange(try_again_soon_, false);
    // Killed, crashed or unanswered: the job is still there, and the service is asked again.
    if (exit_status != QProcess::NormalExit || outcome == PrintOutcome::kNoService) {
        withdraw_again_.start(print_asked ? 0ms : withdraw_every_);
        return;
    }
    const int job = left_jobs_.front().second;
    left_jobs_.erase(left_jobs_.begin());
    WithdrawLeftJob();
    if (outcome == PrintOutcome::kWithdrawn) {
        ShowNote(LeftJobGoneNote(job));
        emit leftJobGone(job);
    } else {
        notifier_.Warn(window_ ? window_->windowTitle() : QString(), LeftJobKeptMessage(job));
    }
}

// Beside the window where the screen has room, else over the foot of its roster, never over the
// figures. On Wayland, where the window's place is not known, always over the foot of its roster.
void PrintRunner::PlaceBesideWindow(QWidget* popup) const {
    popup->adjustSize();
    if (window_ == nullptr) return;
    if (OnWayland()) return popup->move(CornerInside(*window_, popup->frameGeometry().size()));
    const QRect frame = window_->frameGeometry();
    const QRect room = window_->screen() ? window_->screen()->availableGeometry() : frame;
    const QSize size = popup->frameGeometry().size();
    QPoint at(frame.right() + 1, frame.bottom() - size.height());
    if (at.x() + size.width() > room.right() + 1) at.setX(frame.left() - size.width());
    if (at.x() < room.left()) at.setX(frame.right() + 1 - size.width());
    popup->move(at);
}

}  // namespace png::app
