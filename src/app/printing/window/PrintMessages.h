// Every text that printing shows the user, in Italian, in one place.
#pragma once

#include <QString>

#include "app/printing/shared/PrintProtocol.h"

namespace png::app {

// How a print ended, as the window tells it: the print program's own statuses, and what the window
// finds of a program that ended without one.
enum class PrintOutcome {
    kPrinted = print_protocol::kPrinted,  // the queue keeps the job: the note says so
    kNoPrinter = print_protocol::kNoPrinter,
    kRefused = print_protocol::kRefused,
    kNoService = print_protocol::kNoService,
    kCannotRender = print_protocol::kCannotRender,
    kNotCreated = print_protocol::kNotCreated,
    kAbandoned = print_protocol::kAbandoned,
    kIncomplete = print_protocol::kIncomplete,
    kUnconfirmed = print_protocol::kUnconfirmed,  // it may print
    kLost = print_protocol::kLost,
    kWithdrawn = print_protocol::kWithdrawn,
    kNotWithdrawn = print_protocol::kNotWithdrawn,
    kNotAnswering = 100,        // the print service went silent before a job could exist
    kNotAnsweringWhileSending,  // ... while it was taking the job: it may print
    kBroke,                     // the print program failed before a job could exist
    kBrokeWhileSending,         // ... while handing the job over: it may print
    kCannotStart,               // the print program could not be started
    kCancelled,                 // cancelled before a job could exist
    kCancelledWhileSending,     // cancelled while the job was handed over, unanswered: it may print
};

// The outcome that the print program's exit status `status` names, or kBroke for none.
PrintOutcome OutcomeOfStatus(int status);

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
