// The default printer as CUPS has it, and the print program's one job on it, known by the number
// CUPS gives it.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include "app/printing/shared/PrintProtocol.h"

struct _http_s;
struct cups_dest_s;

namespace png::app {

// Hears the hand-over of a document, step by step, and says whether a cancel was asked.
class HandOverReport {
  public:
    virtual ~HandOverReport() = default;
    // CUPS created the job and gave it the number `job`.
    virtual void Created(int job) = 0;
    // `done` of the document's `total` bytes are handed over.
    virtual void Sent(qint64 done, qint64 total) = 0;
    // CUPS has the whole document of `job` and keeps the job.
    virtual void Queued(int job) = 0;
    // Whether the user asked, by now, to cancel.
    virtual bool CancelAsked() = 0;
};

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
    print_protocol::Status status() const { return status_; }
    // The default printer's name ("queue"); empty without one.
    QString name() const;
    // The printer's default paper with its unprintable margins; A4 without margins where the
    // printer does not tell.
    QPageLayout PageLayout() const;

    // Creates one job named `title`, hands `pdf` over as its only document and closes it,
    // checking every answer of CUPS; once the job is closed, asks CUPS whether it still has it.
    // Returns kPrinted once the queue keeps the whole job. A document not taken whole, or a cancel
    // asked meanwhile, withdraws the job by its number (kAbandoned, kWithdrawn), or says that the
    // job was left without a document (kIncomplete) where CUPS could not be told.
    print_protocol::Status Print(const QByteArray& pdf, const QByteArray& title,
                                 HandOverReport& report);

  private:
    print_protocol::Status Withdraw(int job, print_protocol::Status withdrawn,
                                    print_protocol::Status otherwise);
    bool StillHas(int job);

    _http_s* http_ = nullptr;
    cups_dest_s* dest_ = nullptr;
    print_protocol::Status status_ = print_protocol::kNoService;
};

}  // namespace png::app
