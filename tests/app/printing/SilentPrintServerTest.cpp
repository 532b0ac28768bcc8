// "Stampa" with a print server that takes the connection and never answers: the window stays
// live, and the user is told after the time limit that nothing was printed. The tests check the
// order of events and what the user is told, never how long anything took.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Scenario.h"
#include "app/FakePrintProgram.h"
#include "app/MainWindow.h"
#include "app/WindowFixture.h"
#include "app/printing/window/PrintRunner.h"
#include "engine/Engine.h"
#include "sheet/RandomSource.h"
#include "support/EngineState.h"

namespace png::app {
namespace {

using namespace std::chrono_literals;

// A Unix socket that takes every connection and never reads or writes, named by CUPS_SERVER; no
// user or system setting of the machine names a printer meanwhile.
class SilentPrintServer {
  public:
    SilentPrintServer() {
        const QByteArray home = folder_.path().toLocal8Bit();
        const QByteArray path = home + "/silent.sock";
        setenv("HOME", home.constData(), 1);
        setenv("CUPS_SERVERROOT", home.constData(), 1);
        setenv("CUPS_SERVER", path.constData(), 1);
        unsetenv("LPDEST");
        unsetenv("PRINTER");

        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::copy_n(path.constData(), path.size() + 1, address.sun_path);
        if (listener_ < 0 ||
            bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener_, 16) != 0) {
            ADD_FAILURE() << "cannot listen on " << path.constData();
            return;
        }
        acceptor_ = std::thread([this] {
            for (;;) {
                const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                if (connection < 0) return;  // shut down
                const std::lock_guard lock(mutex_);
                connections_.push_back(connection);
            }
        });
    }
    ~SilentPrintServer() {
        shutdown(listener_, SHUT_RDWR);
        if (acceptor_.joinable()) acceptor_.join();
        close(listener_);
        for (const int connection : connections_) close(connection);
    }

    std::size_t connections() {
        const std::lock_guard lock(mutex_);
        return connections_.size();
    }

  private:
    QTemporaryDir folder_;
    int listener_ = -1;
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<int> connections_;
};

using png::test::EngineState;
using test::RecordingNotifier;

// Hang guard for the waits below: never reached when the program works, whatever the load.
constexpr int kHangGuardMs = 120'000;

// The fixture does what its name says to the real print program: the program connects, and hears
// nothing, so it says nothing and waits.
TEST(SilentPrintServer, TheRealPrintProgramConnectsAndWaitsWithoutAWord) {
    SilentPrintServer server;
    QProcess program;
    program.start(QStringLiteral(PNG_PRINT_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(kHangGuardMs));
    program.write("Razza\r\n\r\nNano\r\n");
    program.closeWriteChannel();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.connections() >= 1; }, kHangGuardMs));
    // Its first line would name the printer, which only an answer can tell it.
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    program.kill();
    program.waitForFinished(kHangGuardMs);
}

// The time limit is the test's own and short; what is checked is the order of events and what the
// user is told, never how long anything took.
TEST(SilentPrintServer, TheWindowStaysLiveAndTheUserIsToldAfterTheTimeLimit) {
    constexpr auto kLimit = 300ms;
    SilentPrintServer server;
    MersenneRandomSource random;
    Engine engine(random);
    RecordingNotifier notifier;
    PrintRunner runner({QStringLiteral(PNG_PRINT_PROGRAM), {}}, kLimit, notifier);
    MainWindow window(engine, runner, notifier);
    ShowForScenario(window);
    std::string played;
    PlayScenario(
        window,
        ParseScenario("race Nano\nprofession Guerriero\nclick Command4\ntype \\nnota").actions,
        played);

    auto* print = window.findChild<QPushButton*>(QStringLiteral("Command5"));
    auto* threshold = window.findChild<QLabel*>(QStringLiteral("Label24"));
    ASSERT_TRUE(print != nullptr && threshold != nullptr);
    QTest::mouseClick(print, Qt::LeftButton);
    // The press returns with the print under way and nothing told: it runs in a process of its
    // own.
    EXPECT_TRUE(runner.Busy());
    EXPECT_TRUE(notifier.warnings.empty());
    const std::string printed_roster = engine.roster();
    EXPECT_EQ(printed_roster.substr(printed_roster.size() - 6), "\r\nnota");

    // Back in the event loop, a posted call runs before any timer of that turn, the time limit's
    // included: there the window takes a second press and a click on the roll threshold while
    // the print still waits.
    struct WhileWaiting {
        bool ran = false;
        bool busy = false;
        bool told = false;
        QString threshold_before, threshold_after;
    } seen;
    QMetaObject::invokeMethod(
        &window,
        [&] {
            seen.ran = true;
            seen.busy = runner.Busy();
            seen.told = !notifier.warnings.empty();
            QTest::mouseClick(print, Qt::LeftButton);
            seen.threshold_before = threshold->text();
            QTest::mouseClick(threshold, Qt::LeftButton);
            seen.threshold_after = threshold->text();
        },
        Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.ran; }, kHangGuardMs));
    EXPECT_TRUE(seen.busy);
    EXPECT_FALSE(seen.told);
    EXPECT_NE(seen.threshold_after, seen.threshold_before);
    const EngineState before(engine);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !notifier.warnings.empty(); }, kHangGuardMs));
    // One message for both presses: the silent print was stopped at its time limit, and the
    // press waiting behind it dropped with it.
    ASSERT_EQ(notifier.warnings.size(), 1u);
    EXPECT_EQ(notifier.warnings[0].first, QStringLiteral("Generatore Automatico PNG Tavro"));
    EXPECT_EQ(notifier.warnings[0].second,
              QStringLiteral("Il servizio di stampa non risponde: la lista non è stata stampata."));
    EXPECT_FALSE(runner.Busy());
    EXPECT_TRUE(EngineState(engine) == before);
    EXPECT_EQ(engine.roster(), printed_roster);
    // A dropped press would have started a print of its own, silent for another time limit.
    QTest::qWait(static_cast<int>(3 * kLimit.count()));
    EXPECT_EQ(notifier.warnings.size(), 1u);
    EXPECT_FALSE(runner.Busy());
}

}  // namespace
}  // namespace png::app
