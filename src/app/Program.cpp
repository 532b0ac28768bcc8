// The program's parts, put together as at start-up.
#include "app/Program.h"

#include <QLocale>

namespace png::app {

Program::Program()
    : engine_(random_, QLocale::system().decimalPoint().toStdString()),
      print_service_(MakeDefaultPrintService()),
      print_queue_(std::make_unique<PrintQueue>(*print_service_, kPrintTimeLimit)),
      // No parent yet: the window needs the notifier first, and the boxes centre on the
      // active window anyway.
      notifier_(MakeMessageBoxNotifier(nullptr)),
      window_(std::make_unique<Form1>(engine_, *print_queue_, *notifier_)) {}

}  // namespace png::app
