// Tests of the print runner with stand-ins for the print program: order, the truth of every
// message, the time limit, the progress window and cancel.
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <string>
#include <vector>

#include "app/FakePrintProgram.h"
#include "app/WindowFixture.h"
#include "app/printing/PrintRunner.h"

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
    FakePrintProgram program;
    RecordingNotifier notifier;
    QWidget window;
    PrintRunner runner;
};

TEST(PrintRunner, PrintsEveryRosterOnceInOrderAndTellsOnlyFailures) {
    Runner r;
    r.program.Script(0, "sleep 0.2");
    r.program.Script(1, "echo printer lista; exit 11");
    QElapsedTimer presses;
    presses.start();
    r.runner.Print("A");
    r.runner.Print("B");
    r.runner.Print("C");
    // No press waits for a print.
    EXPECT_LT(presses.elapsed(), 100);
    ASSERT_TRUE(WaitUntilIdle(r.runner));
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
        {"printed", "echo sending; echo sent 4; exit 0", {}},
        {"crash in its own work", "echo pages 3; echo page 1; kill -SEGV $$", kNotPrinted},
        {"killed in its own work", "echo pages 3; kill -KILL $$", kNotPrinted},
        {"abort while sending", "echo sending; kill -ABRT $$", kMayPrint},
        {"crash once the queue has it", "echo sending; echo sent 4; kill -SEGV $$", {}},
        {"a status it does not know", "exit 99", kNotPrinted},
        {"no printer", "exit 10",
         QStringLiteral("Nessuna stampante predefinita: impossibile stampare la lista.")},
        {"cannot begin the document", "echo printer lista; exit 12",
         QStringLiteral("Stampa non riuscita: impossibile aprire il documento sulla stampante "
                        "\"lista\".")},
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

TEST(PrintRunner, TheTimeLimitCountsOnlySilence) {
    // Three time limits long, with a page every 100 ms: never given up.
    Runner busy(300ms);
    busy.program.Script(0,
                        "echo pages 9; for i in 1 2 3 4 5 6 7 8 9; do sleep 0.1; "
                        "echo page $i; done");
    busy.runner.Print("A");
    ASSERT_TRUE(WaitUntilIdle(busy.runner));
    EXPECT_TRUE(busy.Messages().empty());

    // Silent before handing anything over: not printed, and the print behind it is dropped.
    for (const bool sending : {false, true}) {
        SCOPED_TRACE(sending ? "silent while sending" : "silent before sending");
        Runner silent(300ms);
        silent.program.Script(0, sending ? "echo sending; exec sleep 30" : "exec sleep 30");
        QElapsedTimer waited;
        waited.start();
        silent.runner.Print("A");
        silent.runner.Print("B");
        ASSERT_TRUE(WaitUntilIdle(silent.runner));
        EXPECT_GE(waited.elapsed(), 300);
        EXPECT_LT(waited.elapsed(), 2000);
        EXPECT_EQ(silent.program.Printed(), std::vector<std::string>{"A"});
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

TEST(PrintRunner, ALongPrintShowsItsProgressAndItsCancelButtonCancels) {
    Runner r;
    r.program.Script(0, "echo pages 3; echo page 1; echo page 2; exec sleep 30");
    r.runner.Print("A");
    QTest::qWait(500);
    EXPECT_TRUE(r.runner.progressWindow() == nullptr || !r.runner.progressWindow()->isVisible());
    QTest::qWait(800);
    QDialog* progress = r.runner.progressWindow();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_FALSE(progress->isModal());
    EXPECT_EQ(progress->windowTitle(), QStringLiteral("Finestra"));
    EXPECT_EQ(progress->findChild<QLabel*>()->text(),
              QStringLiteral("Stampa della lista: pagina 2 di 3"));
    EXPECT_EQ(progress->findChild<QProgressBar*>()->value(), 2);
    auto* cancel = progress->findChild<QPushButton*>(QStringLiteral("PrintCancel"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Annulla"));

    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(WaitUntilIdle(r.runner, 1000));
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(r.Messages(), std::vector<QString>{QStringLiteral(
                                "Stampa annullata: la lista non è stata inviata alla stampante.")});
}

TEST(PrintRunner, ACancelOnceTheQueueHasTheJobSaysWhatBecameOfIt) {
    struct Case {
        const char* what;
        const char* script;
        QString message;
    };
    const Case cases[] = {
        {"withdrawn",
         "trap 'echo sent 7; echo withdrawn 7; exit 16' TERM; echo sending; "
         "while :; do sleep 0.05; done",
         QStringLiteral("Stampa annullata: il lavoro è stato tolto dalla coda di stampa.")},
        {"too late", "trap 'exit 17' TERM; echo sending; echo sent 7; while :; do sleep 0.05; done",
         QStringLiteral("Troppo tardi per annullare: la lista era già stata consegnata alla "
                        "stampante.")},
        {"stuck while sending", "trap '' TERM; echo sending; while :; do sleep 0.05; done",
         QStringLiteral("Stampa annullata mentre la lista veniva inviata: potrebbe essere "
                        "stampata comunque. Controllare la coda di stampa prima di ristamparla.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runner r(500ms);
        r.program.Script(0, c.script);
        r.runner.Print("A");
        QTest::qWait(200);
        r.runner.Cancel();
        ASSERT_TRUE(WaitUntilIdle(r.runner, 3000));
        EXPECT_EQ(r.Messages(), std::vector<QString>{c.message});
    }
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
