// Presses "Stampa" on the real window, with the real print program, once for each roster file, as
// a game master would; used by the end-to-end printing test with its private CUPS server. Prints
// one JSON object on standard output:
//   {"messages": [...], "notes": [...], "jobs": [...], "pages": N, "phases": [...],
//    "turns_while_printing": T, "answered_inside_stop": false, "answer_ms": A,
//    "longest_gap_ms": G, "roster_kept": true, "questions": [...], "closed": false,
//    "withdrawn": [[JOB, M], ...]}
// messages: what the user was told; notes: the notes of prints the queue keeps; jobs: the numbers
// the print service gave; pages: the most pages a print reported; phases: the counted steps the
// print programs told, in order, each once per run of them; turns_while_printing: how often the
// window's event loop turned while a print ran (a call queued at a progress line, run before the
// last print ended); answered_inside_stop: the message came from inside the kill or the cancel,
// as only a window that waits for the print can give it; answer_ms: from the kill or the cancel to
// the message (-1 without either); longest_gap_ms: the longest the window's event loop was held
// meanwhile; roster_kept: the roster box and the engine still hold the last roster, byte for byte;
// questions: what the close question said when it was asked, then what it said instead when it
// changed; closed: whether the window closed; withdrawn: each job left without a document that is
// no longer in the queue, in order, with the number of messages the user had been given by then.
// The times are for a look, not to be held to: a busy machine stretches them.
//
// Usage: print_window_driver [--kill SIGNAL --at PAGE | --cancel --at PAGE] [--limit MS]
//                            [--service PID (--stop-service-at layout|job | --cancel-at-job |
//                                            --close-at-job)]
//                            [--withdraw-every MS] [--linger MS] ROSTER...
// SIGNAL is a number; --at counts the pages painted (a cancel waits for the progress window too).
// PID is the print service's: it is stopped (SIGTERM) once the first lines are laid out, or killed
// once its job exists (paused first, so that the document is still on its way); --cancel-at-job
// pauses it while the user cancels, once the job exists, and lets it go on; --close-at-job pauses
// it while the user closes the window, once the job exists, lets it go on once the close question
// shows, and answers "Chiudi" once the question has changed. --withdraw-every tries again every MS
// milliseconds to withdraw a job left without a document, and waits until it is no longer in the
// queue. --linger keeps the window MS more milliseconds at the end, for a look at it.
// Exit status 0 when it ran, 2 on bad usage.
#include <signal.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scenario.h"
#include "app/Appearance.h"
#include "app/MainWindow.h"
#include "app/RosterBoxText.h"
#include "app/WindowFixture.h"
#include "app/printing/window/PrintRunner.h"
#include "engine/Engine.h"
#include "sheet/RandomSource.h"

namespace {

int Usage() {
    std::fputs(
        "usage: print_window_driver [--kill SIGNAL --at PAGE | --cancel --at PAGE] "
        "[--limit MS] [--service PID (--stop-service-at layout|job | --cancel-at-job | "
        "--close-at-job)] [--withdraw-every MS] [--linger MS] ROSTER...\n",
        stderr);
    return 2;
}

// Keeps what the user is told; asks the window's questions in its real message boxes.
class DriverNotifier final : public png::app::UserNotifier {
  public:
    void Warn(const QString&, const QString& text) override { warnings.push_back(text); }
    bool Confirm(const QString& title, const QString& question, const QString& go_on,
                 const QString& keep) override {
        // Kept as it is asked: the question may change before its box is first looked at.
        questions.push_back(question);
        return boxes_->Confirm(title, question, go_on, keep);
    }
    void UpdateQuestion(const QString& question) override { boxes_->UpdateQuestion(question); }

    std::vector<QString> warnings;
    // What each question said when it was asked, and what it said instead when it changed.
    std::vector<QString> questions;

  private:
    std::unique_ptr<png::app::UserNotifier> boxes_ = png::app::MakeMessageBoxNotifier(nullptr);
};

}  // namespace

int main(int argc, char** argv) {
    int kill_signal = 0;
    bool cancel = false;
    int at_page = 0;
    int limit_ms = static_cast<int>(png::app::kPrintTimeLimit.count());
    pid_t service = 0;
    std::string stop_service_at;
    bool cancel_at_job = false;
    bool close_at_job = false;
    int withdraw_every_ms = 0;
    int linger_ms = 0;
    std::vector<std::string> rosters;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--kill" && has_value) {
            kill_signal = std::atoi(argv[++i]);
        } else if (arg == "--cancel") {
            cancel = true;
        } else if (arg == "--at" && has_value) {
            at_page = std::atoi(argv[++i]);
        } else if (arg == "--service" && has_value) {
            service = static_cast<pid_t>(std::atoi(argv[++i]));
        } else if (arg == "--stop-service-at" && has_value) {
            stop_service_at = argv[++i];
        } else if (arg == "--linger" && has_value) {
            linger_ms = std::atoi(argv[++i]);
        } else if (arg == "--cancel-at-job") {
            cancel_at_job = true;
        } else if (arg == "--close-at-job") {
            close_at_job = true;
        } else if (arg == "--withdraw-every" && has_value) {
            withdraw_every_ms = std::atoi(argv[++i]);
        } else if (arg == "--limit" && has_value) {
            limit_ms = std::atoi(argv[++i]);
        } else {
            QFile file(QString::fromLocal8Bit(argv[i]));
            if (!file.open(QIODevice::ReadOnly)) return Usage();
            const QByteArray bytes = file.readAll();
            rosters.emplace_back(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        }
    }
    if (rosters.empty()) return Usage();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    png::app::SetUpAppearance(app);
    png::MersenneRandomSource random;
    png::Engine engine(random);
    DriverNotifier notifier;
    png::app::PrintRunner runner({QStringLiteral(PNG_PRINT_PROGRAM), {}},
                                 std::chrono::milliseconds(limit_ms), notifier);
    if (withdraw_every_ms > 0)
        runner.SetWithdrawEvery(std::chrono::milliseconds(withdraw_every_ms));
    png::app::MainWindow window(engine, runner, notifier);
    png::app::ShowForScenario(window);
    auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("RTBox1"));
    auto* print = window.findChild<QPushButton*>(QStringLiteral("Command5"));

    int pages = 0;
    int done = 0;
    std::vector<std::string> phases;
    int turns = 0;
    bool turn_queued = false;
    bool stopping = false;  // inside the kill or the cancel
    bool answered_inside_stop = false;
    QElapsedTimer since_stop;
    std::vector<int> jobs;
    bool service_touched = false;
    std::vector<QString>& questions = notifier.questions;
    // Answers the close question once it has changed, letting the paused service go on once it
    // shows; the question's own event loop runs this.
    QTimer answer_close;
    bool service_paused = true;
    QObject::connect(&answer_close, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || questions.empty()) return;
        if (std::exchange(service_paused, false)) ::kill(service, SIGCONT);
        if (box->text() != questions.back()) {
            questions.push_back(box->text());
            answer_close.stop();
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QStringLiteral("Chiudi")) button->click();
            }
        }
    });
    std::vector<std::pair<int, std::size_t>> withdrawn;
    QObject::connect(&runner, &png::app::PrintRunner::leftJobGone,
                     [&](int job) { withdrawn.emplace_back(job, notifier.warnings.size()); });
    using Stage = png::app::PrintRunner::Progress::Stage;
    QObject::connect(&runner, &png::app::PrintRunner::progressed, [&] {
        const png::app::PrintRunner::Progress& progress = runner.progress();
        pages = std::max(pages, progress.pages);
        if (!progress.step.empty() && (phases.empty() || phases.back() != progress.step)) {
            phases.emplace_back(progress.step);
        }
        if (!turn_queued) {
            // Runs when the event loop next turns: before the print ends, unless the window
            // waits for the print.
            turn_queued = true;
            QMetaObject::invokeMethod(
                &runner,
                [&] {
                    turn_queued = false;
                    if (runner.Busy()) ++turns;
                },
                Qt::QueuedConnection);
        }
        if (progress.step == png::app::print_line::kPage) done = static_cast<int>(progress.done);
        if (progress.job > 0 && (jobs.empty() || jobs.back() != progress.job)) {
            jobs.push_back(progress.job);
        }
        if (service > 0 && !service_touched) {
            const bool at_job = progress.stage == Stage::kSending && progress.job > 0;
            if (stop_service_at == "layout" && progress.step == png::app::print_line::kLayout) {
                service_touched = true;
                ::kill(service, SIGTERM);
            } else if (stop_service_at == "job" && at_job) {
                service_touched = true;
                // Paused while the document is on its way, then gone at once, as a crash or a
                // power cut takes it: a stop in good order may first take the document whole.
                ::kill(service, SIGSTOP);
                QTest::qWait(200);
                ::kill(service, SIGKILL);
            } else if (close_at_job && at_job) {
                service_touched = true;
                ::kill(service, SIGSTOP);
                answer_close.start(10);
                QTimer::singleShot(0, &window, &QWidget::close);
            } else if (cancel_at_job && at_job) {
                service_touched = true;
                ::kill(service, SIGSTOP);
                runner.Cancel();
                QTest::qWait(300);
                ::kill(service, SIGCONT);
            }
        }
        if (kill_signal == 0 || done < at_page || since_stop.isValid()) return;
        since_stop.start();
        stopping = true;
        ::kill(static_cast<pid_t>(runner.processId()), kill_signal);
        stopping = false;
    });
    std::vector<QString> notes;
    QObject::connect(&runner, &png::app::PrintRunner::idle, [&] {
        if (runner.note() != nullptr && runner.note()->isVisible()) {
            notes.push_back(runner.note()->text());
        }
    });
    qint64 answer_ms = -1;
    QObject::connect(&runner, &png::app::PrintRunner::idle, [&] {
        if (since_stop.isValid() && answer_ms < 0) {
            answer_ms = since_stop.elapsed();
            answered_inside_stop = stopping;
        }
    });

    // The longest time between two ticks of a 10 ms timer: how long the event loop was held.
    QTimer ticks;
    QElapsedTimer since_tick;
    qint64 longest_gap = 0;
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { longest_gap = std::max(longest_gap, since_tick.restart()); });

    for (const std::string& roster : rosters) {
        // Pasted over the roster box's text, as the user would.
        QTextCursor cursor(box->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(png::app::RosterToBoxText(roster));
        QTest::mouseClick(print, Qt::LeftButton);
    }
    since_tick.start();
    ticks.start(10);
    while (runner.Busy() || (withdraw_every_ms > 0 && !runner.leftJobs().empty())) {
        QTest::qWait(10);
        QDialog* progress = runner.progressWindow();
        if (cancel && !since_stop.isValid() && done >= at_page && progress != nullptr &&
            progress->isVisible()) {
            // The user's own click on the progress window's button.
            since_stop.start();
            stopping = true;
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
            stopping = false;
        }
    }
    ticks.stop();
    // A message given after the last print ended would come now.
    QTest::qWait(100 + linger_ms);

    const bool kept =
        engine.roster() == rosters.back() && png::app::BoxToRosterText(*box) == rosters.back();
    std::string out = "{\"messages\": [";
    for (std::size_t i = 0; i < notifier.warnings.size(); ++i) {
        if (i > 0) out += ", ";
        out += png::app::JsonString(notifier.warnings[i]);
    }
    const auto json_list = [](const auto& items, auto text) {
        std::string list;
        for (const auto& item : items) list += (list.empty() ? "" : ", ") + text(item);
        return "[" + list + "]";
    };
    out += "], \"notes\": " +
           json_list(notes, [](const QString& note) { return png::app::JsonString(note); });
    out += ", \"jobs\": " + json_list(jobs, [](int job) { return std::to_string(job); });
    out += ", \"phases\": " + json_list(phases, [](const std::string& phase) {
               return png::app::JsonString(QString::fromStdString(phase));
           });
    out += ", \"turns_while_printing\": " + std::to_string(turns) +
           ", \"answered_inside_stop\": " + (answered_inside_stop ? "true" : "false");
    out += ", \"pages\": " + std::to_string(pages) +
           ", \"answer_ms\": " + std::to_string(answer_ms) +
           ", \"longest_gap_ms\": " + std::to_string(longest_gap) +
           ", \"roster_kept\": " + (kept ? "true" : "false");
    out += ", \"questions\": " +
           json_list(questions, [](const QString& text) { return png::app::JsonString(text); });
    out += std::string(", \"closed\": ") + (window.isVisible() ? "false" : "true");
    out += ", \"withdrawn\": " +
           json_list(withdrawn,
                     [](const auto& gone) {
                         return "[" + std::to_string(gone.first) + ", " +
                                std::to_string(gone.second) + "]";
                     }) +
           "}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
