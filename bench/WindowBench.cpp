// Benchmarks of the window, offscreen: a user's click on a list entry or a button, or a key typed
// in the roster box, through Qt's input events, the engine's handler (for a click) and the
// window's refresh, until every widget has been repainted and the event queue is empty.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "OffscreenWindow.h"
#include "app/Appearance.h"
#include "app/Keys.h"
#include "app/Layout.h"
#include "app/Program.h"
#include "app/printing/window/PrintRunner.h"
#include "sheet/RandomSource.h"

namespace png::app {
namespace {

using bench::QuietNotifier;
using bench::Settle;

MainWindow* g_window = nullptr;

constexpr int kLevel = 10;
const QString kRace = QStringLiteral("Dunedain");  // open to all six professions
const std::array<QString, 6> kProfessions = {"Guerriero", "Scout",    "Ranger",
                                             "Mago",      "Animista", "Bardo"};

template <typename T>
T* Child(const char* name) {
    T* child = g_window->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
        std::fprintf(stderr, "the window has no %s\n", name);
        std::abort();
    }
    return child;
}

void Click(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

QPoint EntryCentre(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty()) {
        std::fprintf(stderr, "no entry %s\n", qPrintable(text));
        std::abort();
    }
    return list->visualItemRect(found.front()).center();
}

// The races whose entries the race list shows without scrolling.
std::vector<QPoint> VisibleRaceEntries(QListWidget* list) {
    std::vector<QPoint> entries;
    const QRect viewport = list->viewport()->rect();
    for (int i = 0; i < list->count(); ++i) {
        const QRect rect = list->visualItemRect(list->item(i));
        if (viewport.contains(rect)) entries.push_back(rect.center());
    }
    return entries;
}

// The level the window shows.
int ShownLevel() { return Child<QLabel>("Level")->text().toInt(); }

// Gives the race list a click, so that the level buttons take clicks, and brings the level to
// `level` with single clicks of "-" and "+" (and a hold of "+" for the long way up).
void StartCharacterAtLevel(int level) {
    auto* race_list = Child<QListWidget>("List1");
    Click(race_list->viewport(), EntryCentre(race_list, kRace));
    Settle();
    auto* minus = Child<QPushButton>("Command2");
    auto* plus = Child<QPushButton>("Command3");
    if (level - ShownLevel() > 20) {
        QTest::mousePress(plus, Qt::LeftButton);
        while (ShownLevel() < level - 10) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::mouseRelease(plus, Qt::LeftButton);
        Settle();
    }
    while (ShownLevel() > level) Click(minus, minus->rect().center());
    while (ShownLevel() < level) Click(plus, plus->rect().center());
    Settle();
}

// Holds `button` down with the mouse until the level shown reaches `target`, and reports how
// long that took and the longest time the event loop went without a turn: a timer asks for one
// every millisecond, and the longest wait between two of its calls is the loop's longest gap.
void HoldUntilLevel(benchmark::State& state, QPushButton* button, int target) {
    const bool up = ShownLevel() < target;
    QElapsedTimer held;
    QElapsedTimer since_turn;
    qint64 longest_gap_ns = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longest_gap_ns = std::max(longest_gap_ns, since_turn.nsecsElapsed());
        since_turn.start();
    });
    since_turn.start();
    probe.start();
    held.start();
    QTest::mousePress(button, Qt::LeftButton);
    while (up ? ShownLevel() < target : ShownLevel() > target) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double seconds = static_cast<double>(held.nsecsElapsed()) / 1e9;
    QTest::mouseRelease(button, Qt::LeftButton);
    probe.stop();
    Settle();
    state.counters["held_s"] = seconds;
    state.counters["longest_gap_ms"] = static_cast<double>(longest_gap_ns) / 1e6;
}

// The two holds run first: Google Benchmark's CSV report takes its counters' names from the
// first run that it reports.

// "+" held with the mouse from level 1 until the window shows 3000.
void BM_WindowHoldPlus_1_to_3000(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        StartCharacterAtLevel(1);
        state.ResumeTiming();
        HoldUntilLevel(state, Child<QPushButton>("Command3"), 3000);
    }
}
BENCHMARK(BM_WindowHoldPlus_1_to_3000)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// "-" held with the mouse from level 1500 until the window shows 7.
void BM_WindowHoldMinus_1500_to_7(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        StartCharacterAtLevel(1500);
        state.ResumeTiming();
        HoldUntilLevel(state, Child<QPushButton>("Command2"), 7);
    }
    // The level the benchmarks after these work at.
    StartCharacterAtLevel(kLevel);
}
BENCHMARK(BM_WindowHoldMinus_1500_to_7)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// A race click, cycling through the races on show in the race list.
void BM_WindowRaceClick(benchmark::State& state) {
    auto* race_list = Child<QListWidget>("List1");
    const std::vector<QPoint> entries = VisibleRaceEntries(race_list);
    state.SetLabel(std::to_string(entries.size()) + " races");
    std::size_t i = 0;
    for (auto _ : state) {
        Click(race_list->viewport(), entries[i]);
        Settle();
        if (++i == entries.size()) i = 0;
    }
}
BENCHMARK(BM_WindowRaceClick);

// A profession click at level 10, the six in turn, each after a race click made outside the
// timing (the timer is paused around the race click and its refresh).
void BM_WindowProfessionClick(benchmark::State& state) {
    auto* race_list = Child<QListWidget>("List1");
    auto* profession_list = Child<QListWidget>("List2");
    const QPoint race = EntryCentre(race_list, kRace);
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Click(race_list->viewport(), race);
        Settle();
        const QPoint profession = EntryCentre(profession_list, kProfessions[i]);
        state.ResumeTiming();
        Click(profession_list->viewport(), profession);
        Settle();
        if (++i == kProfessions.size()) i = 0;
    }
}
BENCHMARK(BM_WindowProfessionClick);

// Ctrl+Z or Ctrl+Y pressed with the focus on the race list, until the window has refreshed. The
// keys are the active window's: the window is made active first, since the print benchmark's
// window, shown later, took that from it.
void PressSheetKey(const char* key) {
    if (QApplication::activeWindow() != g_window) {
        g_window->activateWindow();
        if (!QTest::qWaitForWindowActive(g_window)) std::abort();
    }
    auto* race_list = Child<QListWidget>("List1");
    race_list->setFocus();
    QTest::keySequence(race_list, QKeySequence(QString::fromLatin1(key)));
    Settle();
}

// A race click and a profession click (the first entry), outside any timing: the step that the
// undo benchmarks take back and again.
void MakeProfessionStep() {
    auto* race_list = Child<QListWidget>("List1");
    auto* profession_list = Child<QListWidget>("List2");
    Click(race_list->viewport(), EntryCentre(race_list, kRace));
    Click(profession_list->viewport(), EntryCentre(profession_list, kProfessions[2]));
    Settle();
}

// Ctrl+Z taking back a profession click at level 10 (a "Ranger", with spell-list trials), until
// the window shows the sheet before it; the step is taken again with Ctrl+Y outside the timing.
void BM_WindowUndo(benchmark::State& state) {
    MakeProfessionStep();
    for (auto _ : state) {
        PressSheetKey(kUndoKey);
        state.PauseTiming();
        PressSheetKey(kRedoKeys[0]);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowUndo);

// Ctrl+Y taking the same profession click again, the undo before it outside the timing.
void BM_WindowRedo(benchmark::State& state) {
    MakeProfessionStep();
    for (auto _ : state) {
        state.PauseTiming();
        PressSheetKey(kUndoKey);
        state.ResumeTiming();
        PressSheetKey(kRedoKeys[0]);
    }
}
BENCHMARK(BM_WindowRedo);

// Ctrl+Z taking back a hold of "+" from level 1 to about 600, one step of the sheet's history,
// until the window shows level 1 again; the hold is taken again with Ctrl+Y outside the timing.
void BM_WindowUndoHeldRun(benchmark::State& state) {
    StartCharacterAtLevel(1);
    auto* plus = Child<QPushButton>("Command3");
    QTest::mousePress(plus, Qt::LeftButton);
    while (ShownLevel() < 600) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QTest::mouseRelease(plus, Qt::LeftButton);
    Settle();
    const int held_to = ShownLevel();
    for (auto _ : state) {
        PressSheetKey(kUndoKey);
        state.PauseTiming();
        const int undone_to = ShownLevel();
        PressSheetKey(kRedoKeys[0]);
        if (undone_to != 1 || ShownLevel() != held_to) {
            const std::string error = "the hold to " + std::to_string(held_to) +
                                      " was not one step: Ctrl+Z showed " +
                                      std::to_string(undone_to);
            state.SkipWithError(error.c_str());
            break;
        }
        state.ResumeTiming();
    }
    StartCharacterAtLevel(kLevel);
}
BENCHMARK(BM_WindowUndoHeldRun);

// Puts a roster of the header and 10,000 copies of the box's last row in the roster box, as a
// hand edit, and lets the engine take it.
void FillRoster10000(QPlainTextEdit* box, QPushButton* insert) {
    const QString row = box->toPlainText().section(QLatin1Char('\n'), -1);
    QString text = box->toPlainText().section(QLatin1Char('\n'), 0, 0);
    for (int i = 0; i < 10000; ++i) text += QLatin1Char('\n') + row;
    box->setPlainText(text);
    box->document()->setModified(true);
    Click(insert, insert->rect().center());  // takes the hand edit into the engine
    Settle();
}

// "Inserisci" on a roster of 10,000 rows, put in the roster box as a hand edit before the timing.
// 200 clicks per repetition, so the roster stays near 10,000 rows.
void BM_WindowInsert_10000(benchmark::State& state) {
    auto* box = Child<QPlainTextEdit>("RTBox1");
    auto* insert = Child<QPushButton>("Command4");
    FillRoster10000(box, insert);
    for (auto _ : state) {
        Click(insert, insert->rect().center());
        Settle();
    }
}
BENCHMARK(BM_WindowInsert_10000)->Iterations(200);

// One key typed at the end of a roster of 10,000 rows, until the box is repainted; the key is
// taken back with Backspace outside the timing.
void BM_WindowTypeKey_10000(benchmark::State& state) {
    auto* box = Child<QPlainTextEdit>("RTBox1");
    auto* insert = Child<QPushButton>("Command4");
    FillRoster10000(box, insert);
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    Settle();
    for (auto _ : state) {
        QTest::keyClick(box, Qt::Key_X);
        Settle();
        state.PauseTiming();
        QTest::keyClick(box, Qt::Key_Backspace);
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowTypeKey_10000)->Iterations(200);

// The second window of BM_WindowPrint_300, over its own engine, with a print program that takes
// the roster and prints nothing: what a press costs the window, whatever the printer.
struct PrintBenchWindow {
    MersenneRandomSource random;
    Engine engine{random};
    QuietNotifier notifier;
    PrintRunner runner{
        {QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("cat > /dev/null")}},
        kPrintTimeLimit,
        notifier};
    MainWindow window{engine, runner, notifier};
};
PrintBenchWindow* g_print = nullptr;

// "Stampa" on a roster of 300 rows: the press hands the roster text to the print program (started
// when the previous print ended, and waiting) and the window is free again; the print itself runs
// in that process, whatever the printer. Each press finds no print running, as a user's does.
void BM_WindowPrint_300(benchmark::State& state) {
    QWidget* print = g_print->window.findChild<QWidget*>(QStringLiteral("Command5"));
    for (auto _ : state) {
        Click(print, print->rect().center());
        Settle();
        state.PauseTiming();
        while (g_print->runner.Busy()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowPrint_300);

}  // namespace
}  // namespace png::app

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    png::app::SetUpAppearance(app);
    png::app::Program program;
    png::app::MainWindow& window = program.window();
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    png::app::g_window = &window;

    // The level carries over from one character to the next: set it once.
    auto* plus = png::app::Child<QPushButton>("Command3");
    for (int level = 1; level < png::app::kLevel; ++level) {
        png::app::Click(plus, plus->rect().center());
    }
    // A first character, so the roster box holds a row to copy.
    auto* race_list = png::app::Child<QListWidget>("List1");
    auto* profession_list = png::app::Child<QListWidget>("List2");
    png::app::Click(race_list->viewport(), png::app::EntryCentre(race_list, png::app::kRace));
    png::app::Click(profession_list->viewport(),
                    png::app::EntryCentre(profession_list, "Guerriero"));
    auto* insert = png::app::Child<QPushButton>("Command4");
    png::app::Click(insert, insert->rect().center());
    png::app::Settle();

    // The print window: a character and 300 rows.
    png::app::PrintBenchWindow print_bench;
    print_bench.window.show();
    if (!QTest::qWaitForWindowExposed(&print_bench.window)) return 1;
    png::app::g_print = &print_bench;
    const auto print_child = [&print_bench](const char* name) {
        return print_bench.window.findChild<QWidget*>(QString::fromLatin1(name));
    };
    auto* print_list1 = static_cast<QListWidget*>(print_child("List1"));
    auto* print_list2 = static_cast<QListWidget*>(print_child("List2"));
    png::app::Click(print_list1->viewport(), png::app::EntryCentre(print_list1, png::app::kRace));
    png::app::Click(print_list2->viewport(), png::app::EntryCentre(print_list2, "Guerriero"));
    QWidget* print_insert = print_child("Command4");
    for (int row = 0; row < 300; ++row) {
        png::app::Click(print_insert, print_insert->rect().center());
    }
    png::app::Settle();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    while (print_bench.runner.Busy()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return 0;
}
