// The program's parts, put together as at start-up.
#include "app/Program.h"

#include <QLocale>
#include <utility>

namespace png::app {

Program::Program(std::unique_ptr<UserNotifier> notifier)
    : engine_(random_, QLocale::system().decimalPoint().toStdString()),
      // No parent yet: the window needs the notifier first, and the boxes centre on the
      // active window anyway.
      notifier_(notifier ? std::move(notifier) : MakeMessageBoxNotifier(nullptr)),
      print_runner_(std::make_unique<PrintRunner>(PrintRunner::Program{PrintProgramPath(), {}},
                                                  kPrintTimeLimit, *notifier_)),
      window_(std::make_unique<MainWindow>(engine_, *print_runner_, *notifier_)) {}

}  // namespace png::app
