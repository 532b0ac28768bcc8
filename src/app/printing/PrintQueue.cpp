// Printing beside the window, with a time limit on the print service's answers.
#include "app/printing/PrintQueue.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <utility>

namespace png::app {

namespace {

// How often the time limit is checked: the message comes at most this late.
constexpr std::chrono::milliseconds kWatchInterval{100};
// How long Finish() waits for the worker to come back from a job given up. The service's own
// waits on CUPS stop within a fraction of a second of that; only a wait inside Qt lasts longer.
constexpr std::chrono::milliseconds kComeBackGrace{1000};

}  // namespace

QString NotAnsweringMessage() {
    return QStringLiteral("Il servizio di stampa non risponde: la lista non è stata stampata.");
}

PrintQueue::PrintQueue(RosterPrintService& service, std::chrono::milliseconds limit,
                       QObject* parent)
    : QObject(parent), service_(service), limit_(limit) {
    watchdog_.setInterval(kWatchInterval);
    connect(&watchdog_, &QTimer::timeout, this, &PrintQueue::CheckTimeLimit);
}

PrintQueue::~PrintQueue() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        for (const auto& job : to_print_) job->watch.GiveUp();
    }
    for (const auto& job : jobs_) job->watch.GiveUp();
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void PrintQueue::Print(std::string roster) {
    auto job = std::make_shared<Job>(std::move(roster), limit_);
    jobs_.push_back(job);
    {
        const std::lock_guard lock(mutex_);
        to_print_.push_back(std::move(job));
    }
    wake_.notify_one();
    if (!worker_.joinable()) worker_ = std::thread(&PrintQueue::Work, this);
    if (!watchdog_.isActive()) watchdog_.start();
}

bool PrintQueue::Finish() {
    // Not a nested QEventLoop: a quit() meanwhile (the last window closing) would end it early.
    while (Busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, kComeBackGrace, [this] { return !working_; });
}

void PrintQueue::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !to_print_.empty(); });
        if (to_print_.empty()) return;
        const std::shared_ptr<Job> job = std::move(to_print_.front());
        to_print_.pop_front();
        if (job->watch.GivenUp()) continue;
        working_ = true;
        lock.unlock();
        // The time limit counts from the start of the print, not from the press.
        job->watch.Answered();
        QString message = service_.Print(job->roster, job->watch);
        lock.lock();
        finished_.emplace_back(job, std::move(message));
        working_ = false;
        idle_.notify_all();
        lock.unlock();
        // By name, carrying nothing: the answer itself crosses over under the mutex.
        QMetaObject::invokeMethod(this, "TakeFinished", Qt::QueuedConnection);
        lock.lock();
    }
}

void PrintQueue::TakeFinished() {
    // One at a time: a message box in Done() handles events, and with them the next answers.
    for (;;) {
        std::unique_lock lock(mutex_);
        if (finished_.empty()) return;
        const auto [job, message] = std::move(finished_.front());
        finished_.pop_front();
        lock.unlock();
        Done(job, message);
    }
}

void PrintQueue::Done(const std::shared_ptr<Job>& job, const QString& message) {
    // A job given up has had its message already.
    if (jobs_.empty() || jobs_.front() != job) return;
    jobs_.pop_front();
    if (jobs_.empty()) {
        watchdog_.stop();
    } else {
        jobs_.front()->watch.Answered();
    }
    // Last: a message box runs events, among them the next job's answer.
    if (!message.isEmpty()) emit failed(message);
}

void PrintQueue::CheckTimeLimit() {
    if (jobs_.empty() || !jobs_.front()->watch.Overdue()) return;
    // The jobs behind it would wait on the same silent service.
    for (const auto& job : jobs_) job->watch.GiveUp();
    jobs_.clear();
    watchdog_.stop();
    emit failed(NotAnsweringMessage());
}

}  // namespace png::app
