// Printing beside the window, in a process of its own.
#include "app/printing/window/PrintRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcessEnvironment>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <charconv>
#include <string_view>
#include <tuple>
#include <utility>

#include "app/printing/shared/PrintProtocol.h"

namespace png::app {

namespace {

namespace protocol = print_protocol;

constexpr const char* kProgramName = "generatore-png-stampa";

// The numbers after a keyword, -1 where there is none.
std::pair<int, int> NumbersOf(std::string_view value) {
    std::pair<int, int> numbers{-1, -1};
    const char* end = value.data() + value.size();
    const char* next = std::from_chars(value.data(), end, numbers.first).ptr;
    if (next != end) std::from_chars(next + 1, end, numbers.second);
    return numbers;
}

}  // namespace

QString PrintProgramPath() {
    const QDir here(QCoreApplication::applicationDirPath());
    const QString beside = here.filePath(QString::fromLatin1(kProgramName));
    if (QFileInfo(beside).isExecutable()) return beside;
    // The installed layout: from the program's folder to the package's helper programs.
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
}

PrintRunner::~PrintRunner() {
    if (progress_ != nullptr && progress_->parent() == nullptr) delete progress_;
    if (note_ != nullptr && note_->parent() == nullptr) delete note_;
    // A print cannot outlive the window: the programs are stopped where they stand.
    for (QProcess* process : {process_, spare_}) {
        if (process == nullptr) continue;
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
        delete process;
    }
}

void PrintRunner::SetWindow(QWidget* window) { window_ = window; }

void PrintRunner::Print(std::string roster) {
    waiting_.push_back(std::move(roster));
    if (process_ == nullptr) StartNext();
}

qint64 PrintRunner::processId() const { return process_ != nullptr ? process_->processId() : 0; }

void PrintRunner::Cancel(bool tell_clean_cancel) {
    waiting_.clear();
    if (progress_ != nullptr) progress_->hide();
    if (process_ == nullptr || cancel_asked_) return;
    cancel_asked_ = true;
    tell_clean_cancel_ = tell_clean_cancel;
    // The program ends at once while the document is its own, and withdraws its job once there
    // is one. The time limit still runs: a program that does neither is killed.
    process_->terminate();
}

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
    printer_.clear();
    stage_ = Stage::kOwnWork;
    job_ = lines_ = lines_done_ = pages_ = done_ = 0;
    failed_to_start_ = timed_out_ = cancel_asked_ = false;
    tell_clean_cancel_ = true;

    // Usually started after the previous print, so that a press starts no process.
    StartSpare();
    process_ = std::exchange(spare_, nullptr);
    process_->disconnect(this);
    connect(process_, &QProcess::readyReadStandardOutput, this, &PrintRunner::ReadLines);
    connect(process_, &QProcess::finished, this, &PrintRunner::Ended);
    const auto cannot_start = [this] {
        if (failed_to_start_) return;
        failed_to_start_ = true;
        // Not from inside the press that started it.
        QMetaObject::invokeMethod(
            this, [this] { Ended(-1, QProcess::CrashExit); }, Qt::QueuedConnection);
    };
    connect(process_, &QProcess::errorOccurred, this, [cannot_start](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) cannot_start();
    });
    silence_.start(limit_);
    if (progress_ == nullptr || !progress_->isVisible()) show_progress_.start(kShowProgressAfter);
    UpdateProgress();
    // Failed before the press, unheard.
    if (process_->state() == QProcess::NotRunning) return cannot_start();
    // The program reads its roster before anything else: nothing of its wait reaches the print.
    process_->write(roster.data(), static_cast<qint64>(roster.size()));
    process_->closeWriteChannel();
}

void PrintRunner::ReadLines() {
    if (process_ == nullptr) return;
    while (process_->canReadLine()) {
        const QByteArray line = process_->readLine().trimmed();
        const std::string_view text(line.constData(), static_cast<std::size_t>(line.size()));
        const std::size_t space = text.find(' ');
        const std::string_view keyword = text.substr(0, space);
        const std::string_view value =
            space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        const auto [first, second] = NumbersOf(value);
        if (keyword == protocol::line::kPrinter) {
            printer_ = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
        } else if (keyword == protocol::line::kLayout) {
            lines_done_ = first;
            lines_ = second;
        } else if (keyword == protocol::line::kPages) {
            pages_ = first;
        } else if (keyword == protocol::line::kPage) {
            done_ = first;
        } else if (keyword == protocol::line::kSending) {
            stage_ = Stage::kSending;
        } else if (keyword == protocol::line::kJob) {
            stage_ = Stage::kJob;
            job_ = first;
        } else if (keyword == protocol::line::kQueued) {
            stage_ = Stage::kQueued;
        }
        // Any line is a step forward.
        silence_.start(limit_);
        emit progressed();
    }
    UpdateProgress();
}

PrintOutcome PrintRunner::Judge(int exit_code, QProcess::ExitStatus exit_status) const {
    if (failed_to_start_) return PrintOutcome::kCannotStart;
    if (exit_status == QProcess::NormalExit && !timed_out_) {
        const PrintOutcome outcome = OutcomeOfStatus(exit_code);
        // A status the window does not know is judged by the stage, as a crash; so is "printed"
        // from a program that never said "queued".
        if (outcome != PrintOutcome::kBroke && outcome != PrintOutcome::kPrinted) return outcome;
    }
    // Killed, crashed, or ended without saying how: the stage it reached is what is known.
    switch (stage_) {
        case Stage::kOwnWork:
            if (cancel_asked_) return PrintOutcome::kCancelled;
            return timed_out_ ? PrintOutcome::kNotAnswering : PrintOutcome::kBroke;
        case Stage::kSending:
        case Stage::kJob:
            if (cancel_asked_) return PrintOutcome::kCancelledWhileSending;
            return timed_out_ ? PrintOutcome::kNotAnsweringWhileSending
                              : PrintOutcome::kBrokeWhileSending;
        case Stage::kQueued:
            // The print queue keeps the job; only a cancel is left undone.
            return cancel_asked_ ? PrintOutcome::kNotWithdrawn : PrintOutcome::kPrinted;
    }
    return PrintOutcome::kBroke;
}

void PrintRunner::Ended(int exit_code, QProcess::ExitStatus exit_status) {
    if (process_ == nullptr) return;
    ReadLines();
    const PrintOutcome outcome = Judge(exit_code, exit_status);
    const QString message = PrintOutcomeMessage(outcome, printer_, job_);
    const bool tell =
        tell_clean_cancel_ || MayStillPrint(outcome) || outcome == PrintOutcome::kNotWithdrawn;
    const int pages = pages_;
    const int job = job_;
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
        if (progress_ != nullptr) progress_->hide();
    }
    if (outcome == PrintOutcome::kPrinted) ShowNote(PrintDeliveredNote(pages, job));
    // Last: a message box runs events, among them the next print's lines and new presses.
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
    if (progress_ == nullptr) {
        progress_ = new QDialog(window_);
        progress_->setObjectName(QStringLiteral("PrintProgress"));
        progress_->setWindowModality(Qt::NonModal);
        progress_->setWindowTitle(window_ ? window_->windowTitle() : QString());
        auto* layout = new QVBoxLayout(progress_);
        progress_label_ = new QLabel(progress_);
        progress_bar_ = new QProgressBar(progress_);
        progress_bar_->setMinimumWidth(progress_label_->fontMetrics().averageCharWidth() * 40);
        auto* buttons = new QDialogButtonBox(progress_);
        QPushButton* cancel =
            buttons->addButton(PrintProgressCancelText(), QDialogButtonBox::RejectRole);
        cancel->setObjectName(QStringLiteral("PrintCancel"));
        layout->addWidget(progress_label_);
        layout->addWidget(progress_bar_);
        layout->addWidget(buttons);
        // The cancel button, Escape and the window's close button all cancel.
        connect(buttons, &QDialogButtonBox::rejected, progress_, &QDialog::reject);
        connect(progress_, &QDialog::rejected, this, [this] { Cancel(); });
    }
    UpdateProgress();
    PlaceBesideWindow(progress_);
    progress_->show();
}

void PrintRunner::UpdateProgress() {
    if (progress_ == nullptr) return;
    int done = 0;
    int total = 0;  // 0: only busy
    if (stage_ != Stage::kOwnWork) {
        progress_label_->setText(PrintProgressSending());
    } else if (pages_ > 0) {
        progress_label_->setText(PrintProgressPage(done_, pages_));
        std::tie(done, total) = std::pair(done_, pages_);
    } else if (lines_ > 0) {
        progress_label_->setText(PrintProgressLayout(lines_done_, lines_));
        std::tie(done, total) = std::pair(lines_done_, lines_);
    } else {
        progress_label_->setText(PrintProgressPreparing());
    }
    progress_bar_->setRange(0, total);
    progress_bar_->setValue(done);
}

void PrintRunner::ShowNote(const QString& text) {
    if (note_ == nullptr) {
        // A window of its own that takes no focus and no click, over no figure.
        note_ = new QLabel(window_,
                           Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        note_->setObjectName(QStringLiteral("PrintNote"));
        note_->setAttribute(Qt::WA_ShowWithoutActivating);
        note_->setAttribute(Qt::WA_TransparentForMouseEvents);
        note_->setFrameShape(QFrame::Box);
        note_->setMargin(note_->fontMetrics().height() / 2);
        auto* timer = new QTimer(note_);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, note_, &QWidget::hide);
    }
    note_->setText(text);
    note_->adjustSize();
    PlaceBesideWindow(note_);
    note_->show();
    note_->findChild<QTimer*>()->start(note_shown_for_);
}

void PrintRunner::PlaceBesideWindow(QWidget* popup) const {
    if (window_ == nullptr) return;
    popup->adjustSize();
    // Beside the window where the screen has room, else over the foot of its roster, never over
    // the figures.
    const QRect frame = window_->frameGeometry();
    const QScreen* screen = window_->screen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : frame;
    const QSize size = popup->frameGeometry().size();
    QPoint at(frame.right() + 1, frame.bottom() - size.height());
    if (at.x() + size.width() > room.right() + 1) at.setX(frame.left() - size.width());
    if (at.x() < room.left()) at.setX(frame.right() + 1 - size.width());
    popup->move(at);
}

}  // namespace png::app
