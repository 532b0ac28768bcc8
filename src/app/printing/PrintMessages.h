// Every text that printing shows the user, in Italian, in one place.
#pragma once

#include <QString>

namespace png::app {

// How a print ended, as the window tells it.
enum class PrintOutcome {
    kPrinted,                   // the print queue has the document: nothing to tell
    kNoPrinter,                 // no default printer, or no print server
    kRefused,                   // the default printer refuses jobs
    kCannotOpen,                // the document could not be begun
    kCannotTurnPage,            // a page could not be started
    kCannotSend,                // the document could not be handed over
    kNotAnswering,              // the print service went silent before anything was handed over
    kNotAnsweringWhileSending,  // ... while it was taking the document: it may print
    kBroke,                     // the print program failed before handing anything over
    kBrokeWhileSending,         // ... while handing the document over: it may print
    kCannotStart,               // the print program could not be started
    kCancelled,                 // cancelled before anything reached the print queue
    kWithdrawn,                 // cancelled, and the job taken out of the print queue
    kNotWithdrawn,              // cancelled too late: the print queue had the document
    kCancelledWhileSending,     // cancelled while the document was being handed over: it may print
};

// What the user is told of `outcome` on `printer` (the default printer's name, empty when not yet
// known); empty for kPrinted.
QString PrintOutcomeMessage(PrintOutcome outcome, const QString& printer);

// Whether `outcome` means that the document may be in the print queue after all: the user must
// look there before printing again.
bool MayStillPrint(PrintOutcome outcome);

// The progress window: its title, its cancel button, and what it says at each step.
QString PrintProgressCancelText();
QString PrintProgressPreparing();
QString PrintProgressPage(int done, int pages);
QString PrintProgressSending();

// The question when the window is closed during a print, and its two answers.
QString CloseDuringPrintQuestion();
QString CloseDuringPrintGoOn();
QString CloseDuringPrintKeep();

}  // namespace png::app
