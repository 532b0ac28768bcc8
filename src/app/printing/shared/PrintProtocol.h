// What the print program (generatore-png-stampa) and the window say to each other.
//
// The window starts the program when "Stampa" is pressed, writes the roster text (UTF-8, rows
// separated by CR LF) on its standard input and closes it. The program prints it on the default
// printer and writes one line per step on its standard output, in this order (a keyword, then
// numbers or a name where the step has them):
//
//   printer NAME    CUPS named NAME as the default printer, the one the job goes to
//   layout K N      K of the document's N text lines laid out (repeated while it takes)
//   pages N         laid out: N pages in all
//   page K          page K painted into the document, which is still the program's own
//   sending         the job is being created: from here on, a job may exist in the queue
//   job ID          CUPS created the job and gave it the number ID; the document follows
//   sent K N        K of the document's N bytes handed to CUPS (repeated while it takes)
//   queued ID       CUPS has the whole document of job ID and keeps the job
//
// and then ends with one of the statuses below. SIGTERM asks the program to cancel: before
// "sending" it ends at once and nothing reaches the queue; from then on it withdraws its own job,
// by its number, and ends with kWithdrawn or kNotWithdrawn. Every line is a step forward: the
// window measures its time limit from the last line.
#pragma once

#include <string_view>

namespace png::app::print_protocol {

// The keywords of the lines.
namespace line {
inline constexpr std::string_view kPrinter = "printer";
inline constexpr std::string_view kLayout = "layout";
inline constexpr std::string_view kPages = "pages";
inline constexpr std::string_view kPage = "page";
inline constexpr std::string_view kSending = "sending";
inline constexpr std::string_view kJob = "job";
inline constexpr std::string_view kSent = "sent";
inline constexpr std::string_view kQueued = "queued";
}  // namespace line

// The print program's exit statuses.
enum Status : int {
    kPrinted = 0,        // "queued": the queue has the whole document
    kNoPrinter = 10,     // the print service has no default printer
    kRefused = 11,       // the default printer does not take jobs; no job
    kNoService = 12,     // the print service cannot be reached, or went before a job existed
    kCannotRender = 13,  // the pages could not be written; nothing sent
    kNotCreated = 14,    // the print service answered the new job with an error; no job
    kAbandoned = 15,     // the job's document was not taken whole; the job was withdrawn
    kIncomplete = 16,    // the same, and the service could not be told: the job has no document
    kUnconfirmed = 17,   // the whole document was sent, and the service did not confirm it
    kLost = 18,          // the service confirmed the job, then no longer had it, or stopped it
    kWithdrawn = 19,     // cancelled once a job existed, and the job withdrawn
    kNotWithdrawn = 20,  // cancelled too late: the queue has the job and keeps it
    kBadInput = 21,      // started wrongly (arguments, standard input)
};

}  // namespace png::app::print_protocol
