// What the print program (generatore-png-stampa) and the window say to each other.
//
// The window starts the program, writes the roster text (UTF-8, rows separated by CR LF) on its
// standard input and closes it. The program prints it on the default printer and writes one line
// per step on its standard output, in this order (a line is a keyword, a space and a number or a
// name where the step has one):
//
//   printer NAME   CUPS named NAME as the default printer; it takes jobs unless the program
//                  ends with kRefused
//   layout         still laying the document out (repeated while it takes)
//   pages N        laid out: N pages in all
//   page K         page K painted into the document, which is still the program's own
//   sending        the document is being handed to the print service: from here on, a job may
//                  be in the print queue
//   sent JOB       the print queue has the document as job JOB (0 when its number is unknown)
//   withdrawn JOB  the job was cancelled in the print queue
//
// and then ends with one of the statuses below. SIGTERM asks the program to cancel: before
// "sending" it stops and nothing reaches the queue; after it, it withdraws the job once the queue
// has it. Every line is a step forward: the window measures its time limit from the last line.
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
inline constexpr std::string_view kSent = "sent";
inline constexpr std::string_view kWithdrawn = "withdrawn";
}  // namespace line

// The print program's exit statuses.
enum Status : int {
    kPrinted = 0,          // the queue has the document
    kNoPrinter = 10,       // no default printer, or no print server to ask
    kRefused = 11,         // the default printer does not take jobs; nothing sent
    kCannotOpen = 12,      // the document could not be begun; nothing sent
    kCannotTurnPage = 13,  // a page could not be started; nothing sent
    kCannotSend = 14,      // the document could not be handed over
    // (A cancel before the hand-over ends the program by SIGTERM itself: no status.)
    kWithdrawn = 16,     // cancelled after the queue had the job, which it no longer has
    kNotWithdrawn = 17,  // cancelled too late: the queue has the job and keeps it
    kBadInput = 18,      // started wrongly (arguments, standard input)
};

}  // namespace png::app::print_protocol
