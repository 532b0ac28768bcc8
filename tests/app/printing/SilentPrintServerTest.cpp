// "Stampa" with a print server that takes the connection and never answers: the window stays
// live, and the user is told after the time limit that nothing was printed.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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

// The longest time between two ticks of a 10 ms timer, from Start() on: how long the window's
// event loop was held at a time.
class TickGaps {
  public:
    TickGaps() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { longest_ = std::max(longest_, since_.restart()); });
    }
    void Start() {
        since_.start();
        timer_.start();
    }
    qint64 longest() const { return longest_; }

  private:
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

using png::test::EngineState;
using test::RecordingNotifier;

TEST(SilentPrintServer, TheWindowStaysLiveAndTheUserIsToldAfterTheTimeLimit) {
    constexpr auto kLimit = 1500ms;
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
    TickGaps gaps;
    QElapsedTimer waited;
    waited.start();
    QTest::mouseClick(print, Qt::LeftButton);
    // Back in the event loop at once: the print runs in a process of its own.
    EXPECT_LT(waited.elapsed(), 100);
    const std::string printed_roster = engine.roster();
    EXPECT_EQ(printed_roster.substr(printed_roster.size() - 6), "\r\nnota");
    gaps.Start();

    // A second press and a click on the roll threshold while the print waits: the click is
    // handled at once.
    QTest::qWait(300);
    QTest::mouseClick(print, Qt::LeftButton);
    const QString shown = threshold->text();
    QTest::mouseClick(threshold, Qt::LeftButton);
    EXPECT_NE(threshold->text(), shown);
    const EngineState before(engine);

    while (notifier.warnings.empty() && waited.elapsed() < 10'000) QTest::qWait(10);
    const qint64 told_after = waited.elapsed();
    EXPECT_GE(server.connections(), 1u);
    EXPECT_LT(gaps.longest(), 100);
    // One message for both presses, once the first has waited the whole time limit.
    ASSERT_EQ(notifier.warnings.size(), 1u);
    EXPECT_EQ(notifier.warnings[0].first, QStringLiteral("Generatore Automatico PNG Tavro"));
    EXPECT_EQ(notifier.warnings[0].second,
              QStringLiteral("Il servizio di stampa non risponde: la lista non è stata stampata."));
    EXPECT_GE(told_after, 1500);
    EXPECT_LT(told_after, 1500 + 1000);
    EXPECT_TRUE(EngineState(engine) == before);
    EXPECT_EQ(engine.roster(), printed_roster);

    // The print program was stopped, and the press waiting behind it dropped with it.
    EXPECT_FALSE(runner.Busy());
    QTest::qWait(200);
    EXPECT_EQ(notifier.warnings.size(), 1u);
}

}  // namespace
}  // namespace png::app
