// The running program: its random source, the engine, the printing and message services and the
// window, put together as at start-up.
#pragma once

#include <memory>

#include "app/Form1.h"
#include "app/PrintService.h"
#include "app/printing/PrintQueue.h"
#include "rules/Engine.h"
#include "sheet/RandomSource.h"

namespace png::app {

// Builds everything the program runs on, in this order: a fresh pseudo-random source in its
// fixed start state, the engine with the locale's decimal separator, the default printer and the
// queue that prints on it beside the window, the message boxes, and the window (whose load
// handler has then run). Needs a QApplication with its appearance set; one per process, since the
// random source starts from its fixed state.
class Program {
  public:
    Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Form1& window() { return *window_; }

    // Lets the prints asked for finish, or reach their time limit, with their messages. Returns
    // false when a print given up is still caught inside the print service: the process must
    // then end at once (std::_Exit) rather than destroy what that print still uses.
    bool FinishPrinting() { return print_queue_->Finish(); }

  private:
    MersenneRandomSource random_;
    Engine engine_;
    std::unique_ptr<RosterPrintService> print_service_;
    std::unique_ptr<PrintQueue> print_queue_;
    std::unique_ptr<UserNotifier> notifier_;
    std::unique_ptr<Form1> window_;
};

}  // namespace png::app
