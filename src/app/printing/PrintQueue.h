// Printing beside the window: the jobs of every "Stampa", printed in order on a thread of their
// own, with a time limit on the print service's answers.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "app/PrintService.h"

namespace png::app {

// How long the print service may go without answering before a print is given up. A print
// server that works answers within a second, over a network too; a lookup of the server's name
// may wait for one time-out of the name resolver (5 s) before it gets through. Ten seconds let
// that pass and still tell the user well before CUPS' own time-outs: a server that takes the
// connection and never answers holds each request a minute, and a print makes several.
inline constexpr std::chrono::milliseconds kPrintTimeLimit{10'000};

// What the user is told when the print service gives no answer within the time limit.
QString NotAnsweringMessage();

// Runs the prints of a RosterPrintService on a worker thread, one at a time and in the order they
// were asked for, so that the thread that asks never waits. Lives on the thread that asks, which
// must run an event loop: every answer arrives there. A job whose service has not answered for
// the time limit is given up, together with every job waiting behind it, with one failed()
// carrying NotAnsweringMessage(); whatever its service does afterwards is ignored. A job that
// arrives while the worker is still caught in a job given up waits for it, under the time limit.
class PrintQueue final : public QObject {
    Q_OBJECT
  public:
    // `service` must outlive the queue.
    PrintQueue(RosterPrintService& service, std::chrono::milliseconds limit,
               QObject* parent = nullptr);
    // Gives up the jobs that have not ended and waits for the worker: call Finish() first, and
    // end the process instead when it returns false.
    ~PrintQueue() override;

    // Queues one print of `roster`; returns at once.
    void Print(std::string roster);
    // Whether a job is waiting or printing (a job given up no longer counts).
    bool Busy() const { return !jobs_.empty(); }
    // Handles events until every job has printed or been given up, which takes at most the time
    // limit for each job still waiting, then gives the worker a moment to come back from a job
    // given up. Returns false when it is still caught in a call of the service that cannot be cut
    // short.
    bool Finish();

  signals:
    // A job printed nothing; `message` tells the user why, in Italian.
    void failed(const QString& message);

  private:
    struct Job {
        Job(std::string text, std::chrono::milliseconds limit)
            : roster(std::move(text)), watch(limit) {}
        const std::string roster;
        PrintWatch watch;
    };

    void Work();
    // Hands the prints that came back to Done(), in order.
    Q_INVOKABLE void TakeFinished();
    void Done(const std::shared_ptr<Job>& job, const QString& message);
    void CheckTimeLimit();

    RosterPrintService& service_;
    const std::chrono::milliseconds limit_;
    // On the queue's thread: the jobs not yet ended nor given up, in order; the first one's time
    // limit runs, the others' start when they come first.
    std::deque<std::shared_ptr<Job>> jobs_;
    QTimer watchdog_;

    // Shared with the worker, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;  // a job to print, or the queue is going
    std::condition_variable idle_;  // the worker came back from the service
    std::deque<std::shared_ptr<Job>> to_print_;
    std::deque<std::pair<std::shared_ptr<Job>, QString>> finished_;  // with their answers
    bool stopping_ = false;
    bool working_ = false;  // the worker is inside the service
    std::thread worker_;    // started by the first print
};

}  // namespace png::app
