// The print service on the system's default printer, and the texts it tells the user.
#pragma once

#include <QString>

#include "app/PrintService.h"

namespace png::app {

// What the user is told when no default printer is set up, or no print server can be reached.
QString NoDefaultPrinterMessage();

// What the user is told when the default printer refuses jobs.
QString RefusesJobsMessage(const QString& printer_name);

// MakeDefaultPrintService() returns this class. Print() first asks CUPS, over a connection whose
// waits end when the job is given up, for the default printer: without one it prints nothing,
// with NoDefaultPrinterMessage(), since Qt would otherwise pick the first printer it finds; a
// queue that refuses jobs prints nothing either, with RefusesJobsMessage(); a print server that
// does not answer within the time limit gets NotAnsweringMessage(). The printer keeps its own
// default paper (Qt would use A4) and nothing else about the page is set. Any failure of the
// document is returned as QtPrinter reports it.
class DefaultPrintService final : public RosterPrintService {
  public:
    QString Print(const std::string& roster, PrintWatch& watch) override;
};

}  // namespace png::app
