// Printing the roster on the system's default printer, as the print program does it, step by step.
#pragma once

#include <QString>
#include <ctime>
#include <string>

#include "app/printing/PrintProtocol.h"
#include "app/printing/QtPrinter.h"

namespace png::app {

// Hears a print on the default printer: the printer found, then its document's steps.
class PrintReport : public DocumentProgress {
  public:
    // CUPS named `name` ("queue" or "queue/instance") as the default printer.
    virtual void FoundPrinter(const QString& name) = 0;
};

// Prints `roster` (rows separated by CR LF) as one document on the default printer, without a
// dialog, and returns kPrinted once the document is handed over, or what stopped it. First asks
// CUPS, over a connection of its own, for the default printer and whether it takes jobs: without
// a print server or a default printer it prints nothing (kNoPrinter), since Qt would pick the
// first printer it finds; a queue that refuses jobs gets nothing either (kRefused), since Qt
// sends a job without reading CUPS' answer. The printer keeps its own default paper (Qt would use
// A4); QtPrinter does the rest. Waits on the print server as long as it takes: whoever runs the
// print keeps the time limit.
print_protocol::Status PrintOnDefaultPrinter(const std::string& roster, PrintReport& report);

// The number of the newest job of this user on `printer` named as the roster's documents are and
// created at `since` or later; 0 when CUPS lists none.
int FindSentJob(const QString& printer, std::time_t since);

// Cancels job `job` in the print queue; whether the queue no longer prints it.
bool WithdrawJob(int job);

}  // namespace png::app
