// Every text that printing shows the user, in Italian, in one place.
#pragma once

#include <QString>

namespace png::app {

// How a print ended, as the window tells it.
enum class PrintOutcome {
    kPrinted,       // the print queue keeps the job: the note says so
    kNoPrinter,     // no default printer
    kRefused,       // the default printer refuses jobs
    kNoService,     // the print service cannot be reached, or went before a job
    kCannotRender,  // the pages could not be made
    kNotCreated,    // the print service refused the new job
    kAbandoned,     // the document was not taken whole; the job was withdrawn
    kIncomplete,    // the same, and the job was left without a document
    kUnconfirmed,   // the whole document sent, its receipt never confirmed: it may print
    kLost,          // the print service confirmed the job, then lost or stopped it
    kNotAnswering,  // the print service went silent before a job could exist
    kNotAnsweringWhileSending,  // ... while it was taking the job: it may print
    kBroke,                     // the print program failed before a job could exist
    kBrokeWhileSending,         // ... while handing the job over: it may print
    kCannotStart,               // the print program could not be started
    kCancelled,                 // cancelled before a job could exist
    kWithdrawn,                 // cancelled, and the job withdrawn
    kNotWithdrawn,              // cancelled too late: the print queue keeps the job
    kCancelledWhileSending,     // cancelled while the job was handed over, unanswered: it may print
};

// What the user is told of `outcome` on `printer` (empty when not known) for job `job` (0 when
// the print service gave none); empty for kPrinted.
QString PrintOutcomeMessage(PrintOutcome outcome, const QString& printer, int job);

// Whether `outcome` means that the document may be in the print queue after all: the user must
// look there before printing again.
bool MayStillPrint(PrintOutcome outcome);

// The note of a print that the queue keeps, as job `job`, of `pages` pages.
QString PrintDeliveredNote(int pages, int job);

// The progress window: its cancel button, and what it says at each step.
QString PrintProgressCancelText();
QString PrintProgressPreparing();
QString PrintProgressLayout(int done, int lines);
QString PrintProgressPage(int done, int pages);
QString PrintProgressSending();

// What the question before closing the window adds while a print runs: the print is cancelled.
QString CloseDuringPrintQuestion();

}  // namespace png::app
