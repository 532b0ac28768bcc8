// Tests of the print queue with a print service run by the test: order, messages, the time limit.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/PrintService.h"
#include "app/printing/PrintQueue.h"

namespace png::app {
namespace {

using namespace std::chrono_literals;

// What the service does with one print, in the order of the prints.
struct Step {
    QString message;                    // its answer
    std::chrono::milliseconds busy{0};  // how long it takes
    bool answering = false;             // reports an answer every 50 ms meanwhile
    bool caught = false;                // waits, deaf to the watch, until Release()
};

class ScriptedPrintService final : public RosterPrintService {
  public:
    explicit ScriptedPrintService(std::deque<Step> steps) : steps_(std::move(steps)) {}

    QString Print(const std::string& roster, PrintWatch& watch) override {
        std::unique_lock lock(mutex_);
        const Step step = steps_.empty() ? Step{} : steps_.front();
        if (!steps_.empty()) steps_.pop_front();
        started_.push_back(roster);
        if (step.caught) released_.wait(lock, [this] { return released_flag_; });
        lock.unlock();
        for (auto left = step.busy; left > 0ms; left -= 50ms) {
            std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(50ms)));
            if (step.answering) watch.Answered();
        }
        lock.lock();
        printed_.push_back(roster);
        return step.message;
    }

    void Release() {
        const std::lock_guard lock(mutex_);
        released_flag_ = true;
        released_.notify_all();
    }
    std::vector<std::string> started() {
        const std::lock_guard lock(mutex_);
        return started_;
    }
    // The prints that came back, in order.
    std::vector<std::string> printed() {
        const std::lock_guard lock(mutex_);
        return printed_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool released_flag_ = false;
    std::deque<Step> steps_;
    std::vector<std::string> started_;
    std::vector<std::string> printed_;
};

// Collects the queue's messages.
struct Messages {
    explicit Messages(PrintQueue& queue) {
        QObject::connect(&queue, &PrintQueue::failed,
                         [this](const QString& message) { texts.push_back(message); });
    }
    // Handles events until `count` messages have come, for at most 10 s.
    bool WaitFor(std::size_t count) {
        QElapsedTimer timer;
        timer.start();
        while (texts.size() < count && timer.elapsed() < 10'000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        return texts.size() >= count;
    }
    std::vector<QString> texts;
};

TEST(PrintQueue, PrintsEveryRosterOnceInOrderAndPassesOnOnlyFailures) {
    const QString refused =
        QStringLiteral("Stampa non riuscita: impossibile inviare il documento.");
    ScriptedPrintService service({{{}, 200ms}, {refused, 100ms}, {}});
    PrintQueue queue(service, 2s);
    Messages messages(queue);

    QElapsedTimer presses;
    presses.start();
    queue.Print("A");
    queue.Print("B");
    queue.Print("C");
    // Well under the first print's own 200 ms: no press waits for a print.
    EXPECT_LT(presses.elapsed(), 100);
    EXPECT_TRUE(queue.Busy());

    ASSERT_TRUE(queue.Finish());
    EXPECT_FALSE(queue.Busy());
    EXPECT_EQ(service.printed(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(messages.texts, std::vector<QString>{refused});
}

TEST(PrintQueue, AServiceThatKeepsAnsweringIsNotGivenUp) {
    // Three time limits long, with an answer every 50 ms.
    ScriptedPrintService service({{{}, 900ms, true}});
    PrintQueue queue(service, 300ms);
    Messages messages(queue);
    queue.Print("A");
    ASSERT_TRUE(queue.Finish());
    EXPECT_EQ(service.printed(), std::vector<std::string>{"A"});
    EXPECT_TRUE(messages.texts.empty());
}

TEST(PrintQueue, ASilentServiceIsGivenUpWithTheJobsBehindItAndNothingOfThemIsPrintedLater) {
    constexpr auto kLimit = 300ms;
    ScriptedPrintService service({{{}, 0ms, false, true}});
    PrintQueue queue(service, kLimit);
    Messages messages(queue);

    QElapsedTimer waited;
    waited.start();
    queue.Print("A");
    queue.Print("B");
    ASSERT_TRUE(messages.WaitFor(1));
    EXPECT_GE(waited.elapsed(), 300);
    EXPECT_EQ(messages.texts, std::vector<QString>{NotAnsweringMessage()});
    EXPECT_FALSE(queue.Busy());
    // The worker is still caught in A: a process ending now must not wait for it.
    EXPECT_FALSE(queue.Finish());

    // A press meanwhile waits behind it, under its own time limit.
    waited.restart();
    queue.Print("C");
    ASSERT_TRUE(messages.WaitFor(2));
    EXPECT_GE(waited.elapsed(), 300);
    EXPECT_EQ(messages.texts.back(), NotAnsweringMessage());

    // A comes back at last: its answer is dropped, and B and C, given up, are never printed.
    service.Release();
    ASSERT_TRUE(queue.Finish());
    queue.Print("D");
    ASSERT_TRUE(queue.Finish());
    EXPECT_EQ(service.started(), (std::vector<std::string>{"A", "D"}));
    EXPECT_EQ(messages.texts.size(), 2u);
}

}  // namespace
}  // namespace png::app
