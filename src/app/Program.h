// The running program: its random source, the engine, the printing and message services and the
// window, put together as at start-up.
#pragma once

#include <memory>

#include "app/MainWindow.h"
#include "app/UserNotifier.h"
#include "app/printing/window/PrintRunner.h"
#include "engine/Engine.h"
#include "sheet/RandomSource.h"

namespace png::app {

// Builds everything the program runs on, in this order: a fresh pseudo-random source in its
// fixed start state, the engine with the locale's decimal separator, the message boxes (or
// `notifier`, where given), the runner of the print program, and the window (whose load handler
// has then run). Needs a QApplication with its appearance set; one per process, since the random
// source starts from its fixed state.
class Program {
  public:
    explicit Program(std::unique_ptr<UserNotifier> notifier = nullptr);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    MainWindow& window() { return *window_; }

  private:
    MersenneRandomSource random_;
    Engine engine_;
    std::unique_ptr<UserNotifier> notifier_;
    std::unique_ptr<PrintRunner> print_runner_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace png::app
