// What the print program (generatore-png-stampa) and the window say to each other.
//
// The window starts the program, writes the roster text (UTF-8, rows separated by CR LF) on its
// standard input and closes it. The program prints it on the default printer, tells each step on
// its standard output as one line (a keyword, then numbers or a name), in this order:
//
//   printer NAME    CUPS named NAME as the default printer, the one the job goes to
//   columns K N     K of the document's N text lines measured for the TAB stops (repeated)
//   layout K N      K of the document's N text lines laid out (repeated while it takes)
//   page K N        K of its N pages painted (0 once laid out); the document is still its own
//   written K N     K bytes of the document written out once painted (repeated while it takes);
//                   N is its size, 0 until the last of these lines
//   sending         the job is being created: from here on, a job may exist in the queue
//   job ID          CUPS created the job and gave it the number ID; the document follows
//   sent K N        K of the document's N bytes handed to CUPS (repeated while it takes)
//   queued ID       CUPS confirmed the whole document of job ID and has not said that it stopped,
//                   aborted or cancelled the job (one it no longer lists has left the queue)
//
// and ends with a PrintOutcome of the program's as its exit status. SIGTERM asks it to cancel:
// before "sending" it ends at once and nothing reaches the queue; from then on it withdraws its
// own job, by its number. Every line is a step forward: the window's time limit runs from the last.
//
// Started as `generatore-png-stampa --withdraw PRINTER ID`, with nothing on its standard input,
// it withdraws job ID of PRINTER, which a print left in the queue without a document, and ends
// with kWithdrawn (the queue no longer has the job), kNoService (the print service does not
// answer: the job is still there) or kNotWithdrawn (the service answered and keeps the job).
#pragma once

#include <QtGlobal>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace png::app {

namespace print_line {
inline constexpr std::string_view kPrinter = "printer";
inline constexpr std::string_view kColumns = "columns";
inline constexpr std::string_view kLayout = "layout";
inline constexpr std::string_view kPage = "page";
inline constexpr std::string_view kWritten = "written";
inline constexpr std::string_view kSending = "sending";
inline constexpr std::string_view kJob = "job";
inline constexpr std::string_view kSent = "sent";
inline constexpr std::string_view kQueued = "queued";
}  // namespace print_line

// How the print program tells a step: its keyword and its numbers.
using PrintStep = std::function<void(std::string_view keyword, std::initializer_list<qint64>)>;

// How a print ends. The first group are the print program's exit statuses; the window judges the
// second itself, of a program that ended without one of them.
enum class PrintOutcome : int {
    kPrinted = 0,        // "queued": the queue has the whole document and keeps the job
    kNoPrinter = 10,     // the print service has no default printer
    kRefused = 11,       // the default printer does not take jobs; no job
    kNoService = 12,     // the print service cannot be reached, or went before a job existed
    kCannotRender = 13,  // the pages could not be written; nothing sent
    kNotCreated = 14,    // the print service answered the new job with an error; no job
    kAbandoned = 15,     // the job's document was not taken whole; the job was withdrawn
    kIncomplete = 16,    // the same, and the service could not be told: the job has no document
    kUnconfirmed = 17,   // the whole document was sent, and the service did not confirm it
    kJobStopped = 18,    // the service confirmed the job, then stopped it: it prints once resumed
    kWithdrawn = 19,     // cancelled once a job existed, and the job withdrawn
    kNotWithdrawn = 20,  // cancelled too late: the queue has the job and keeps it
    kBadInput = 21,      // started wrongly (arguments, standard input)
    kJobAborted = 22,    // the service confirmed the job, then aborted it
    kJobCancelled = 23,  // the service confirmed the job, then someone else cancelled it

    kNotAnswering = 100,        // the print service went silent before a job could exist
    kNotAnsweringWhileSending,  // ... while it was taking the job: it may print
    kBroke,                     // the print program failed before a job could exist
    kBrokeWhileSending,         // ... while handing the job over: it may print
    kCannotStart,               // the print program could not be started
    kCancelled,                 // cancelled before a job could exist
    kCancelledWhileSending,     // cancelled while the job was handed over, unanswered: it may print
};

}  // namespace png::app
