// Printing beside the window, in a process of its own.
#include "app/printing/PrintRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcessEnvironment>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <charconv>
#include <string_view>
#include <utility>

#include "app/printing/PrintProtocol.h"

namespace png::app {

namespace {

namespace protocol = print_protocol;

constexpr const char* kProgramName = "generatore-png-stampa";

// The number after a keyword, or -1.
int NumberOf(std::string_view value) {
    int number = -1;
    std::from_chars(value.data(), value.data() + value.size(), number);
    return number;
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
    connect(&silence_, &QTimer::timeout, this, &PrintRunner::GiveUp);
    show_progress_.setSingleShot(true);
    connect(&show_progress_, &QTimer::timeout, this, &PrintRunner::ShowProgress);
}

PrintRunner::~PrintRunner() {
    if (progress_ != nullptr && progress_->parent() == nullptr) delete progress_;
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
    // The program ends at once while the document is its own, and withdraws the job once the
    // queue has it. The time limit still runs: a program that does neither is killed.
    process_->terminate();
}

void PrintRunner::StartSpare() {
    if (spare_ != nullptr) return;
    spare_ = new QProcess(this);
    spare_failed_ = false;
    // The program's temporary files (Qt's copy of the document among them) go with it, however it
    // ends.
    spare_temporary_ = std::make_unique<QTemporaryDir>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (spare_temporary_->isValid()) {
        environment.insert(QStringLiteral("TMPDIR"), spare_temporary_->path());
    }
    // It shows nothing: no display server is needed, whatever the desktop.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    spare_->setProcessEnvironment(environment);
    spare_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(spare_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) spare_failed_ = true;
    });
    // One that ends while it waits is no use: the next print starts another.
    connect(spare_, &QProcess::finished, this, [this] {
        spare_->deleteLater();
        spare_ = nullptr;
        spare_temporary_.reset();
    });
    spare_->start(program_.path, program_.arguments);
}

void PrintRunner::StartNext() {
    std::string roster = std::move(waiting_.front());
    waiting_.pop_front();
    printer_.clear();
    stage_ = Stage::kOwnWork;
    pages_ = 0;
    done_ = 0;
    timed_out_ = false;
    cancel_asked_ = false;
    tell_clean_cancel_ = true;

    // Usually started after the previous print, so that a press does not wait for a program to
    // start.
    StartSpare();
    process_ = std::exchange(spare_, nullptr);
    temporary_ = std::move(spare_temporary_);
    failed_to_start_ = spare_failed_;
    process_->disconnect(this);
    connect(process_, &QProcess::readyReadStandardOutput, this, &PrintRunner::ReadLines);
    connect(process_, &QProcess::finished, this, &PrintRunner::Ended);
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || failed_to_start_) return;
        failed_to_start_ = true;
        QMetaObject::invokeMethod(
            this, [this] { Ended(-1, QProcess::CrashExit); }, Qt::QueuedConnection);
    });
    silence_.start(limit_);
    if (progress_ == nullptr || !progress_->isVisible()) show_progress_.start(kShowProgressAfter);
    UpdateProgress();
    if (failed_to_start_) {
        // Not from inside the press that started it.
        QMetaObject::invokeMethod(
            this, [this] { Ended(-1, QProcess::CrashExit); }, Qt::QueuedConnection);
        return;
    }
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
        if (keyword == protocol::line::kPrinter) {
            printer_ = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
        } else if (keyword == protocol::line::kPages) {
            pages_ = NumberOf(value);
        } else if (keyword == protocol::line::kPage) {
            done_ = NumberOf(value);
            emit progressed(done_, pages_);
        } else if (keyword == protocol::line::kSending) {
            stage_ = Stage::kSending;
        } else if (keyword == protocol::line::kSent) {
            stage_ = Stage::kSent;
        }
        // Any line is a step forward.
        silence_.start(limit_);
    }
    UpdateProgress();
}

void PrintRunner::GiveUp() {
    if (process_ == nullptr) return;
    timed_out_ = true;
    process_->kill();
}

PrintOutcome PrintRunner::Judge(int exit_code, QProcess::ExitStatus exit_status) const {
    if (failed_to_start_) return PrintOutcome::kCannotStart;
    if (exit_status == QProcess::NormalExit && !timed_out_) {
        switch (exit_code) {
            case protocol::kPrinted:
                return cancel_asked_ ? PrintOutcome::kNotWithdrawn : PrintOutcome::kPrinted;
            case protocol::kNoPrinter:
                return PrintOutcome::kNoPrinter;
            case protocol::kRefused:
                return PrintOutcome::kRefused;
            case protocol::kCannotOpen:
                return PrintOutcome::kCannotOpen;
            case protocol::kCannotTurnPage:
                return PrintOutcome::kCannotTurnPage;
            case protocol::kCannotSend:
                return PrintOutcome::kCannotSend;
            case protocol::kWithdrawn:
                return PrintOutcome::kWithdrawn;
            case protocol::kNotWithdrawn:
                return PrintOutcome::kNotWithdrawn;
            default:
                break;  // a status the window does not know: judged by the stage, as a crash
        }
    }
    // Killed, crashed, or ended without saying how: the stage it reached is what is known.
    switch (stage_) {
        case Stage::kOwnWork:
            if (cancel_asked_) return PrintOutcome::kCancelled;
            return timed_out_ ? PrintOutcome::kNotAnswering : PrintOutcome::kBroke;
        case Stage::kSending:
            if (cancel_asked_) return PrintOutcome::kCancelledWhileSending;
            return timed_out_ ? PrintOutcome::kNotAnsweringWhileSending
                              : PrintOutcome::kBrokeWhileSending;
        case Stage::kSent:
            // The print queue has the document; only a cancel is left undone.
            return cancel_asked_ ? PrintOutcome::kNotWithdrawn : PrintOutcome::kPrinted;
    }
    return PrintOutcome::kBroke;
}

void PrintRunner::Ended(int exit_code, QProcess::ExitStatus exit_status) {
    if (process_ == nullptr) return;
    ReadLines();
    const PrintOutcome outcome = Judge(exit_code, exit_status);
    const QString message = PrintOutcomeMessage(outcome, printer_);
    const bool tell =
        tell_clean_cancel_ || MayStillPrint(outcome) || outcome == PrintOutcome::kNotWithdrawn;
    process_->disconnect(this);
    process_->deleteLater();
    process_ = nullptr;
    temporary_.reset();
    silence_.stop();
    // The prints behind a silent service would wait on it in turn.
    if (timed_out_) waiting_.clear();
    if (!waiting_.empty()) {
        StartNext();
    } else {
        show_progress_.stop();
        if (progress_ != nullptr) progress_->hide();
    }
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
    progress_->show();
}

void PrintRunner::UpdateProgress() {
    if (progress_ == nullptr) return;
    if (stage_ != Stage::kOwnWork) {
        progress_label_->setText(PrintProgressSending());
    } else if (pages_ > 0) {
        progress_label_->setText(PrintProgressPage(done_, pages_));
    } else {
        progress_label_->setText(PrintProgressPreparing());
    }
    // Without a number of pages yet, the bar only shows that something is going on.
    progress_bar_->setRange(0, pages_ > 0 ? pages_ : 0);
    progress_bar_->setValue(pages_ > 0 ? done_ : 0);
}

}  // namespace png::app
