// Every text that printing shows the user, in Italian, in one place.
#pragma once

#include <QString>
#include <string_view>

#include "app/printing/shared/PrintProtocol.h"

namespace png::app {

// What the user is told of `outcome` on `printer` (empty when not known) for job `job` (0 when the
// print service gave none); empty for kPrinted and for an outcome that has no message.
QString PrintOutcomeMessage(PrintOutcome outcome, const QString& printer, int job);

// Whether `outcome` means that the document may be in the print queue after all: the user must
// look there before printing again.
bool MayStillPrint(PrintOutcome outcome);

// The note of a print that the queue keeps, as job `job`, of `pages` pages.
QString PrintDeliveredNote(int pages, int job);

// The note of a job that a print left in the queue without a document, once the queue no longer
// has it.
QString LeftJobGoneNote(int job);
// The message of such a job that the print service refused to withdraw.
QString LeftJobKeptMessage(int job);

// The progress window's title: short, so that a title bar shows it whole.
QString PrintProgressTitle();
// What the progress window says at the print program's step `step` (a keyword of print_line, or
// empty before the first), `done` of `total`.
QString PrintProgressText(std::string_view step, qint64 done, qint64 total);

// The progress window's button that cancels the print, as Escape and its close button do.
QString PrintCancelButtonText();

// What the question before closing the window adds while a print runs: the print is cancelled.
QString CloseDuringPrintQuestion();
// What that question says instead once the print has ended while it was open.
QString PrintEndedQuestion();

}  // namespace png::app
