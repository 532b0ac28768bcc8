// The default printer as CUPS has it, and the print program's one job on it, known by the number
// CUPS gives it; and the withdrawal of a job that a print left without a document.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>

#include "app/printing/shared/PrintProtocol.h"

struct _http_s;
struct cups_dest_s;

namespace png::app {

class DefaultPrinter {
  public:
    // Connects to the print service and asks it, once, for the default printer: the printer
    // checked here is the printer printed on.
    DefaultPrinter();
    ~DefaultPrinter();
    DefaultPrinter(const DefaultPrinter&) = delete;
    DefaultPrinter& operator=(const DefaultPrinter&) = delete;

    // kPrinted when there is a default printer that takes jobs; else kNoService, kNoPrinter or
    // kRefused.
    PrintOutcome status() const { return status_; }
    // The default printer's name ("queue"); empty without one.
    QString name() const;
    // The printer's default paper with its unprintable margins; A4 without margins where the
    // printer does not tell.
    QPageLayout PageLayout() const;

    // Creates one job named `title`, hands `pdf` over as its only document and closes it,
    // checking every answer of CUPS, and telling print_line's kJob, kSent and kQueued to `step`;
    // then asks CUPS what became of the job. Returns kPrinted once CUPS confirmed the whole job
    // and did not say that it stopped, aborted or cancelled it (kJobStopped, kJobAborted,
    // kJobCancelled). A document not taken whole, or a cancel found by `cancel_asked` meanwhile,
    // withdraws the job by its number (kAbandoned, kWithdrawn), or says that the job was left
    // without a document (kIncomplete) where CUPS could not be told.
    PrintOutcome Print(const QByteArray& pdf, const QByteArray& title, const PrintStep& step,
                       const std::function<bool()>& cancel_asked);

  private:
    PrintOutcome Withdraw(int job, PrintOutcome withdrawn, PrintOutcome otherwise);
    PrintOutcome Said(int job);

    _http_s* http_ = nullptr;
    cups_dest_s* dest_ = nullptr;
    PrintOutcome status_ = PrintOutcome::kNoService;
};

// Withdraws job `job` of `printer`, left in the queue without a document, over a connection of its
// own: kWithdrawn once the queue no longer has the job (withdrawn now, or already gone),
// kNoService while the print service does not answer, kNotWithdrawn when it answers and keeps it.
PrintOutcome WithdrawLeftJob(const char* printer, int job);

}  // namespace png::app
