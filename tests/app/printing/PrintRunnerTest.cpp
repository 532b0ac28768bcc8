// Tests of the print runner with stand-ins for the print program: order, the truth of every
// message, the time limit, the progress window and cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/FakePrintProgram.h"
#include "app/WindowFixture.h"
#include "app/printing/window/PrintRunner.h"

namespace png::app::test {
namespace {

using namespace std::chrono_literals;

const QString kNotPrinted = QStringLiteral(
    "Il programma di stampa si è interrotto per un errore: la lista non è stata "
    "stampata.");
const QString kMayPrint = QStringLiteral(
    "Il programma di stampa si è interrotto per un errore mentre inviava la "
    "lista: potrebbe essere stampata comunque. Controllare la coda di stampa prima "
    "di ristamparla.");

const QString kLeftJob9 = QStringLiteral(
    "Stampa non riuscita: il servizio di stampa si è interrotto mentre riceveva la lista, che non "
    "verrà stampata. Il lavoro 9 è rimasto in coda senza documento: il programma, se resta aperto, "
    "lo toglierà dalla coda appena il servizio di stampa risponderà di nuovo.");

struct Runner {
    explicit Runner(std::chrono::milliseconds limit = 2s)
        : runner(program.program(), limit, notifier) {
        window.setWindowTitle(QStringLiteral("Finestra"));
        runner.SetWindow(&window);
    }
    std::vector<QString> Messages() const {
        std::vector<QString> texts;
        for (const auto& [title, text] : notifier.warnings) texts.push_back(text);
        return texts;
    }
    // Whether the progress window comes to show `label` over a bar of `maximum` (0: busy).
    bool ProgressShows(const QString& label, int maximum) {
        return QTest::qWaitFor(
            [&] {
                const QProgressDialog* progress = runner.progressWindow();
                return progress != nullptr && progress->isVisible() &&
                       progress->labelText() == label && progress->maximum() == maximum;
            },
            60'000);
    }
    FakePrintProgram program;
    RecordingNotifier notifier;
    QWidget window;
    PrintRunner runner;
};

TEST(PrintRunner, PrintsEveryRosterOnceInOrderAndTellsOnlyFailures) {
    Runner r;
    r.program.Script(0, "sleep 0.2");
    r.program.Script(2, "echo page 0 1; echo sending; echo job 3; echo queued 3; exit 0");
    r.program.Script(1, "echo printer lista; exit 11");
    r.runner.Print("A");
    r.runner.Print("B");
    r.runner.Print("C");
    // No press waits for a print: all three return before the first has ended.
    EXPECT_TRUE(r.runner.Busy());
    EXPECT_TRUE(r.Messages().empty());
    ASSERT_TRUE(WaitUntilIdle(r.runner, 60'000));
    EXPECT_EQ(r.program.Printed(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(r.Messages(),
              std::vector<QString>{QStringLiteral(
                  "Stampa non riuscita: la stampante \"lista\" non accetta lavori.")});
    EXPECT_EQ(r.notifier.warnings[0].first, QStringLiteral("Finestra"));
}

TEST(PrintRunner, EachEndIsToldForWhatItMeansForThePrintQueue) {
    struct Case {
        const char* what;
        const char* script;
        QString message;
    };
    const Case cases[] = {
        {"printed", "echo sending; echo job 4; echo queued 4; exit 0", {}},
        {"ended well without a job", "exit 0", kNotPrinted},
        {"crash in its own work", "echo page 0 3; echo page 1 3; kill -SEGV $$", kNotPrinted},
        {"killed in its own work", "echo page 0 3; kill -KILL $$", kNotPrinted},
        {"abort while sending", "echo sending; kill -ABRT $$", kMayPrint},
        {"abort while sending job 4", "echo sending; echo job 4; kill -ABRT $$",
         QStringLiteral("Il programma di stampa si è interrotto per un errore mentre inviava la "
                        "lista (lavoro 4): potrebbe essere stampata comunque. Controllare la coda "
                        "di stampa prima di ristamparla.")},
        {"crash once the queue has it",
         "echo sending; echo job 4; echo queued 4; kill -SEGV $$",
         {}},
        {"a status it does not know", "exit 99", kNotPrinted},
        {"no printer", "exit 10",
         QStringLiteral("Nessuna stampante predefinita: impossibile stampare la lista.")},
        {"no print service", "exit 12",
         QStringLiteral(
             "Il servizio di stampa non è raggiungibile: la lista non è stata stampata.")},
        {"the service refused the job", "echo printer lista; echo sending; exit 14",
         QStringLiteral("Stampa non riuscita: il servizio di stampa ha rifiutato il lavoro sulla "
                        "stampante \"lista\".")},
        {"document half sent, job withdrawn", "echo sending; echo job 9; exit 15",
         QStringLiteral("Stampa non riuscita: il servizio di stampa non ha ricevuto tutta la "
                        "lista, e il lavoro 9 è stato tolto dalla coda.")},
        {"document half sent, service gone", "echo sending; echo job 9; exit 16", kLeftJob9},
        {"receipt not confirmed", "echo sending; echo job 9; exit 17",
         QStringLiteral("Il servizio di stampa ha ricevuto la lista (lavoro 9) ma non ha "
                        "confermato: potrebbe stamparla comunque. Controllare la coda di stampa "
                        "prima di ristamparla.")},
        {"job stopped by the service", "echo sending; echo job 9; exit 18",
         QStringLiteral("Il servizio di stampa ha fermato il lavoro 9: la lista non è stata "
                        "stampata, ma lo sarà se il lavoro viene ripreso. Controllare la coda di "
                        "stampa prima di ristamparla.")},
        {"job aborted by the service", "echo sending; echo job 9; exit 22",
         QStringLiteral("Stampa non riuscita: il servizio di stampa ha interrotto il lavoro 9 per "
                        "un errore, e la lista non è stata stampata.")},
        {"job cancelled by someone else", "echo sending; echo job 9; exit 23",
         QStringLiteral("Stampa non riuscita: il lavoro 9 è stato annullato nel servizio di "
                        "stampa, e la lista non è stata stampata.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runner r;
        r.program.Script(0, c.script);
        r.runner.Print("A");
        ASSERT_TRUE(WaitUntilIdle(r.runner));
        EXPECT_EQ(r.Messages(),
                  c.message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.message});
    }
}

// The limit is long beside the stand-in's own steps (a line every 100 ms, a roster taken in a
// few), so that a loaded machine does not make a busy print look silent; what is checked is the
// outcome, never how long it took.
TEST(PrintRunner, TheTimeLimitCountsOnlySilence) {
    constexpr auto kLimit = 2s;
    // One and a half time limits long, with a page every 100 ms: never given up.
    Runner busy(kLimit);
    busy.program.Script(0,
                        "echo page 0 30; i=1; while [ $i -le 30 ]; do sleep 0.1; "
                        "echo page $i 30; i=$((i + 1)); done");
    busy.runner.Print("A");
    ASSERT_TRUE(WaitUntilIdle(busy.runner, 60'000));
    EXPECT_TRUE(busy.Messages().empty());
    EXPECT_EQ(busy.program.Printed(), std::vector<std::string>{"A"});

    // Silent before handing anything over: not printed, and the print behind it is dropped.
    for (const bool sending : {false, true}) {
        SCOPED_TRACE(sending ? "silent while sending" : "silent before sending");
        Runner silent(kLimit);
        silent.program.Script(0, sending ? "echo sending; exec sleep 30" : "exec sleep 30");
        silent.runner.Print("A");
        silent.runner.Print("B");
        ASSERT_TRUE(WaitUntilIdle(silent.runner, 60'000));
        // "B" never reached a print program; "A" did, unless it was stopped before it had read
        // its roster whole.
        const std::vector<std::string> printed = silent.program.Printed();
        EXPECT_LE(printed.size(), 1u);
        EXPECT_TRUE(std::ranges::all_of(printed, [](const std::string& r) { return r == "A"; }));
        EXPECT_EQ(silent.Messages(),
                  std::vector<QString>{
                      sending ? QStringLiteral("Il servizio di stampa ha smesso di "
                                               "rispondere mentre riceveva la lista: "
                                               "potrebbe stamparla comunque. Controllare "
                                               "la coda di stampa prima di ristamparla.")
                              : QStringLiteral("Il servizio di stampa non "
                                               "risponde: la lista non è stata "
                                               "stampata.")});
    }
}

// The waits below are for what the runner shows, never for a time; the time limit, long, only
// guards against a hang.
TEST(PrintRunner, ALongPrintShowsItsProgressAndItsCancelButtonCancels) {
    Runner r(30s);
    // The pages are painted once the test has written "go" as the script of print 9.
    r.program.Script(0,
                     "echo layout 512 2006; while [ ! -f \"$0/step-9\" ]; do sleep 0.02; done; "
                     "echo page 0 3; echo page 1 3; echo page 2 3; exec sleep 30");
    r.window.setGeometry(40, 40, 300, 200);
    r.window.show();
    r.runner.Print("A");
    // Not at the press: only a print still running after a while shows its progress.
    EXPECT_TRUE(r.runner.progressWindow() == nullptr || !r.runner.progressWindow()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor(
        [&r] { return r.runner.progressWindow() && r.runner.progressWindow()->isVisible(); },
        60'000));
    QProgressDialog* progress = r.runner.progressWindow();
    EXPECT_FALSE(progress->isModal());
    // A title that a title bar shows whole. Where the title bar's buttons and margins took half
    // the window's width, "Generatore Automatico PNG Tavro" was cut: a title, in a bold face a
    // fifth larger than the window's, fits in the other half.
    EXPECT_EQ(progress->windowTitle(), QStringLiteral("Stampa dell'elenco"));
    QFont title_font = progress->font();
    title_font.setBold(true);
    title_font.setPixelSize(QFontInfo(progress->font()).pixelSize() * 6 / 5);
    EXPECT_LE(QFontMetrics(title_font).horizontalAdvance(progress->windowTitle()),
              progress->width() / 2);
    // From the first second: how far the lines are laid out.
    EXPECT_EQ(progress->findChild<QLabel*>()->text(),
              QStringLiteral("Impaginazione della lista: riga 512 di 2.006"));
    EXPECT_EQ(progress->findChild<QProgressBar*>()->maximum(), 2006);
    // Beside the window, over none of it.
    EXPECT_FALSE(progress->frameGeometry().intersects(r.window.frameGeometry()));
    r.program.Script(9, "go");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return progress->findChild<QLabel*>()->text() ==
                   QStringLiteral("Stampa della lista: pagina 2 di 3");
        },
        60'000));
    EXPECT_EQ(progress->findChild<QProgressBar*>()->value(), 2);
    auto* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Annulla"));

    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(WaitUntilIdle(r.runner, 60'000));
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(r.Messages(), std::vector<QString>{QStringLiteral(
                                "Stampa annullata: la lista non è stata inviata alla stampante.")});
}

TEST(PrintRunner, WhileTheDocumentIsHandedOverTheProgressWindowShowsHowMuchIsSent) {
    Runner r(30s);
    // Part of the document is sent once the test has written "go" as the script of print 9.
    r.program.Script(0,
                     "echo page 0 3; echo page 3 3; echo sending; echo job 5; "
                     "while [ ! -f \"$0/step-9\" ]; do sleep 0.02; done; "
                     "echo sent 65536 262144; exec sleep 30");
    r.window.show();
    r.runner.Print("A");
    // Nothing sent yet: busy, not the full bar the pages left.
    EXPECT_TRUE(r.ProgressShows(QStringLiteral("Invio della lista alla stampante…"), 0));
    r.program.Script(9, "go");
    EXPECT_TRUE(r.ProgressShows(QStringLiteral("Invio della lista alla stampante…"), 256));
    EXPECT_EQ(r.runner.progressWindow()->value(), 64);
    r.runner.Cancel(false);
    ASSERT_TRUE(WaitUntilIdle(r.runner, 60'000));
}

TEST(PrintRunner, TheProgramsOwnLongPhasesShowInTheProgressWindow) {
    Runner r(30s);
    // Each line is told once the test has written "go" as the script numbered after it.
    r.program.Script(0,
                     "echo columns 1024 2006; while [ ! -f \"$0/step-11\" ]; do sleep 0.02; done; "
                     "echo written 4096 0; while [ ! -f \"$0/step-12\" ]; do sleep 0.02; done; "
                     "echo written 5000000 5000000; exec sleep 30");
    r.window.show();
    r.runner.Print("A");
    struct Shown {
        QString label;
        int maximum;  // 0: busy
        int value;
    };
    const Shown shown[] = {
        {QStringLiteral("Calcolo delle colonne della lista: riga 1.024 di 2.006"), 2006, 1024},
        // The document's size is not known while it is written out: busy, in KiB.
        {QStringLiteral("Scrittura del documento di stampa: 4 KiB"), 0, -1},
        {QStringLiteral("Scrittura del documento di stampa: 4.883 KiB"), 4883, 4883},
    };
    for (int i = 0; i < static_cast<int>(std::size(shown)); ++i) {
        const Shown& s = shown[i];
        SCOPED_TRACE(s.label.toStdString());
        if (i > 0) r.program.Script(10 + i, "go");
        ASSERT_TRUE(r.ProgressShows(s.label, s.maximum));
        if (s.value >= 0) {
            EXPECT_EQ(r.runner.progressWindow()->value(), s.value);
        }
    }
    r.runner.Cancel(false);
    ASSERT_TRUE(WaitUntilIdle(r.runner, 60'000));
}

TEST(PrintRunner, EscapeAndTheProgressWindowsCloseButtonCancelToo) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close button");
        Runner r(30s);
        r.program.Script(0, "echo page 0 3; echo page 1 3; exec sleep 30");
        r.window.show();
        r.runner.Print("A");
        ASSERT_TRUE(QTest::qWaitFor(
            [&r] { return r.runner.progressWindow() && r.runner.progressWindow()->isVisible(); },
            60'000));
        QProgressDialog* progress = r.runner.progressWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(progress, 60'000));
        if (escape) {
            QTest::keyClick(progress->findChild<QPushButton*>(), Qt::Key_Escape);
        } else {
            progress->close();
        }
        ASSERT_TRUE(WaitUntilIdle(r.runner, 60'000));
        EXPECT_FALSE(progress->isVisible());
        EXPECT_EQ(r.Messages(),
                  std::vector<QString>{QStringLiteral(
                      "Stampa annullata: la lista non è stata inviata alla stampante.")});
    }
}

TEST(PrintRunner, ACancelOnceTheQueueHasTheJobSaysWhatBecameOfIt) {
    using Stage = PrintRunner::Progress::Stage;
    struct Case {
        const char* what;
        const char* script;
        Stage stage;  // how far the program has gone when the cancel comes
        int job;      // and the job it has named by then (0: none)
        QString message;
    };
    const Case cases[] = {
        {"withdrawn", "trap 'exit 19' TERM; echo sending; echo job 7; while :; do sleep 0.05; done",
         Stage::kSending, 7,
         QStringLiteral("Stampa annullata: il lavoro 7 è stato tolto dalla coda di stampa.")},
        {"too late",
         "trap 'exit 20' TERM; echo sending; echo job 7; echo queued 7; "
         "while :; do sleep 0.05; done",
         Stage::kQueued, 7,
         QStringLiteral("Troppo tardi per annullare: la lista era già stata consegnata alla "
                        "stampante (lavoro 7).")},
        {"stuck while sending", "trap '' TERM; echo sending; while :; do sleep 0.05; done",
         Stage::kSending, 0,
         QStringLiteral("Stampa annullata mentre la lista veniva inviata: potrebbe essere "
                        "stampata comunque. Controllare la coda di stampa prima di ristamparla.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cancel comes once the program has said how far it went, well inside the time
        // limit, which then ends only the program that does not answer.
        Runner r(3s);
        r.program.Script(0, c.script);
        r.runner.Print("A");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const PrintRunner::Progress& progress = r.runner.progress();
                return progress.stage == c.stage && progress.job == c.job;
            },
            60'000));
        r.runner.Cancel();
        ASSERT_TRUE(WaitUntilIdle(r.runner, 60'000));
        EXPECT_EQ(r.Messages(), std::vector<QString>{c.message});
    }
}

TEST(PrintRunner, APrintTheQueueKeepsSaysSoInANoteThatTakesNoFocusAndCloses) {
    Runner r;
    // Shown for longer than the test looks at it; the next note closes soon by itself.
    r.runner.SetNoteShownFor(10min);
    r.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r.window));
    r.window.activateWindow();
    r.program.ScriptEvery("echo page 0 12; echo sending; echo job 31; echo queued 31; exit 0");
    r.runner.Print("A");
    ASSERT_TRUE(WaitUntilIdle(r.runner, 60'000));
    QLabel* note = r.runner.note();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(),
              QStringLiteral("La lista è stata inviata alla stampante: 12 pagine (lavoro 31)."));
    EXPECT_TRUE(r.Messages().empty());
    EXPECT_FALSE(note->isActiveWindow());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    r.runner.SetNoteShownFor(300ms);
    r.runner.Print("B");
    ASSERT_TRUE(WaitUntilIdle(r.runner, 60'000));
    EXPECT_TRUE(QTest::qWaitFor([note] { return !note->isVisible(); }, 60'000));
    EXPECT_TRUE(r.Messages().empty());
}

TEST(PrintRunner, AJobLeftWithoutADocumentIsWithdrawnByItsNumberOnceTheServiceAnswers) {
    // Tried again after a while, or at the latest with the next print.
    for (const bool next_print : {false, true}) {
        SCOPED_TRACE(next_print ? "with the next print" : "tried again");
        Runner r;
        r.runner.SetWithdrawEvery(next_print ? std::chrono::milliseconds(1h) : 50ms);
        std::vector<int> gone;
        QObject::connect(&r.runner, &PrintRunner::leftJobGone,
                         [&](int job) { gone.push_back(job); });
        r.program.Script(0, "echo printer lista; echo sending; echo job 9; exit 16");
        // The service answers once the test has written the script of print 9.
        r.program.ScriptWithdraw("[ -f \"$0/step-9\" ] || exit 12");
        r.runner.Print("A");
        ASSERT_TRUE(WaitUntilIdle(r.runner, 60'000));
        EXPECT_EQ(r.Messages(), std::vector<QString>{kLeftJob9});
        EXPECT_EQ(r.runner.leftJobs(), std::vector<int>{9});

        r.program.Script(9, "back");
        if (next_print) r.runner.Print("B");
        ASSERT_TRUE(QTest::qWaitFor([&r] { return r.runner.leftJobs().empty(); }, 60'000));
        EXPECT_EQ(gone, std::vector<int>{9});
        EXPECT_EQ(r.program.Withdrawn(), QStringList{QStringLiteral("lista 9")});
        ASSERT_NE(r.runner.note(), nullptr);
        EXPECT_EQ(r.runner.note()->text(),
                  QStringLiteral(
                      "Il lavoro 9, rimasto senza documento, non è più nella coda di stampa."));
        EXPECT_EQ(r.Messages().size(), 1u);
        ASSERT_TRUE(WaitUntilIdle(r.runner, 60'000));
    }

    // The service answers, and keeps the job: the user is told, and it is not asked again.
    Runner r;
    r.runner.SetWithdrawEvery(10ms);
    r.program.Script(0, "echo printer lista; echo sending; echo job 9; exit 16");
    r.program.ScriptWithdraw("exit 20");
    r.runner.Print("A");
    ASSERT_TRUE(WaitUntilIdle(r.runner, 60'000));
    ASSERT_TRUE(QTest::qWaitFor([&r] { return r.runner.leftJobs().empty(); }, 60'000));
    EXPECT_EQ(r.Messages(),
              (std::vector<QString>{kLeftJob9,
                                    QStringLiteral("Il servizio di stampa non ha tolto dalla coda "
                                                   "il lavoro 9, rimasto senza documento: va tolto "
                                                   "a mano dalla coda di stampa.")}));
}

TEST(PrintRunner, AProgramThatCannotStartIsToldAndTheNextPressTriesAgain) {
    RecordingNotifier notifier;
    PrintRunner runner({QStringLiteral("/nonexistent/generatore-png-stampa"), {}}, 2s, notifier);
    runner.Print("A");
    ASSERT_TRUE(WaitUntilIdle(runner));
    runner.Print("B");
    ASSERT_TRUE(WaitUntilIdle(runner));
    ASSERT_EQ(notifier.warnings.size(), 2u);
    EXPECT_EQ(notifier.warnings[1].second,
              QStringLiteral("Impossibile avviare il programma di stampa: la lista non è stata "
                             "stampata."));
}

}  // namespace
}  // namespace png::app::test
