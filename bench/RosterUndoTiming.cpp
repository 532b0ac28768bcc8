// Times "<<   Reset" and its undo on a roster of about 5 MB, through the window offscreen, and
// reports how much the process's resident memory grows at each step:
//   roster_undo_timing [MEGABYTES] [RUNS]
// Each run: the roster is put in the box as a hand edit and handed to the engine, and Alt+R
// reveals "<<   Reset"; then, each timed until every event is handled, a click on "<<   Reset",
// Ctrl+Z in the roster box, a click on the roll threshold (the engine takes the undone text),
// Ctrl+Y, and another click.
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "OffscreenWindow.h"
#include "app/Appearance.h"
#include "app/MainWindow.h"
#include "app/RosterBoxText.h"
#include "app/UserNotifier.h"
#include "app/printing/window/PrintRunner.h"
#include "engine/Engine.h"
#include "sheet/RandomSource.h"

namespace {

using png::bench::Settle;

// Resident and peak resident memory of the process, in KiB.
long Status(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
    }
    return -1;
}

// The window over an engine of its own, as the program builds it, with the engine in reach.
struct TimedWindow {
    png::MersenneRandomSource random;
    png::Engine engine{random, QLocale::system().decimalPoint().toStdString()};
    png::bench::QuietNotifier notifier;
    // Nothing is printed here; the window only needs the runner.
    png::app::PrintRunner runner{
        {QStringLiteral("/bin/true"), {}}, png::app::kPrintTimeLimit, notifier};
    png::app::MainWindow window{engine, runner, notifier};
};

struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<double> ms;
    std::vector<long> rss_growth_kib;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 5.0;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    png::app::SetUpAppearance(app);
    TimedWindow timed;
    png::app::MainWindow& window = timed.window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;

    auto* box = window.findChild<QPlainTextEdit*>("RTBox1");
    auto* reset = window.findChild<QPushButton*>("Command6");
    auto* threshold = window.findChild<QWidget*>("Label24");
    const auto click = [](QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    };
    // A dwarf warrior's row, as "Inserisci" writes it.
    const QString row = QStringLiteral(
        "NA  GU\t 10°\t88 / 62\t25 / 5\t87\tCG:15\t 0 / 0\t45 / 10\t0 / 0\t15 / 5\t"
        "20 15 25 25");
    QString roster = box->toPlainText();
    while (roster.size() < megabytes * 1e6) roster += QLatin1Char('\n') + row;
    box->setPlainText(roster);
    const std::string expected_after_undo = png::app::BoxToRosterText(*box);

    std::vector<Step> steps = {
        {"click on \"<<   Reset\"", [&] { click(reset); }, {}, {}},
        {"Ctrl+Z", [&] { QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier); }, {}, {}},
        {"next click (takes the undone text)", [&] { click(threshold); }, {}, {}},
        {"Ctrl+Y", [&] { QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier); }, {}, {}},
        {"next click (takes the redone text)", [&] { click(threshold); }, {}, {}},
    };

    long fill_growth = 0;
    for (int run = 0; run < runs; ++run) {
        const long before_fill = Status("VmRSS");
        box->setPlainText(roster);
        box->document()->setModified(true);
        click(threshold);  // hands the text to the engine
        Settle();
        fill_growth = Status("VmRSS") - before_fill;
        if (timed.engine.roster() != expected_after_undo) {
            std::fprintf(stderr, "the roster did not reach the engine\n");
            return 1;
        }
        // Alt+R reveals the button as the pointer over the window's corner does.
        QTest::keySequence(&window, QKeySequence(QStringLiteral("Alt+R")));
        Settle();
        box->setFocus();
        for (Step& step : steps) {
            const long rss = Status("VmRSS");
            QElapsedTimer timer;
            timer.start();
            step.act();
            Settle();
            step.ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            step.rss_growth_kib.push_back(Status("VmRSS") - rss);
            if (&step == &steps[2] && timed.engine.roster() != expected_after_undo) {
                std::fprintf(stderr, "the undo did not give the roster back\n");
                return 1;
            }
        }
    }

    std::printf(
        "roster: %.1f MB (%zu bytes), %d runs; filling the box as a hand edit grew the "
        "resident memory by %ld KiB\n",
        static_cast<double>(expected_after_undo.size()) / 1e6, expected_after_undo.size(), runs,
        fill_growth);
    std::printf("%-38s %12s %22s\n", "step", "median ms", "RSS growth KiB (last)");
    for (const Step& step : steps) {
        std::printf("%-38s %12.1f %22ld\n", step.what, Median(step.ms), step.rss_growth_kib.back());
    }
    std::printf("peak resident memory: %ld KiB\n", Status("VmHWM"));
    return 0;
}
