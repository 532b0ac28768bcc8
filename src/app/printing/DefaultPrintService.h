// The print service on the system's default printer, and the texts it tells the user.
#pragma once

#include <QString>

#include "app/PrintService.h"

namespace png::app {

// What the user is told when no default printer is set up (or the print system does not answer).
QString NoDefaultPrinterMessage();

// What the user is told when the default printer refuses jobs.
QString RefusesJobsMessage(const QString& printer_name);

// MakeDefaultPrintService() returns this class. Print() looks up the default printer on every
// call and prints nothing, with NoDefaultPrinterMessage(), when there is none: Qt would otherwise
// pick the first printer it finds. A queue that refuses jobs prints nothing either, with
// RefusesJobsMessage(). The printer keeps its own default paper (Qt would use A4) and
// nothing else about the page is set. Any failure of the document is returned as QtPrinter
// reports it. The generator is only read.
class DefaultPrintService final : public RosterPrintService {
public:
    QString Print(Generator& generator) override;
};

}  // namespace png::app
