// generatore-png-stampa: prints the roster text read on standard input on the default printer,
// telling the window each step on standard output, or withdraws a job that a print left without a
// document (see PrintProtocol.h). A program of its own, so that whatever happens in the print
// stack (a crash, a hang, a print server that never answers) costs the window nothing: the window
// watches it, and stops it at its time limit or on cancel.
#include <signal.h>
#include <sys/prctl.h>

#include <QGuiApplication>
#include <QPdfWriter>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "app/printing/program/CountedBuffer.h"
#include "app/printing/program/DefaultPrinter.h"
#include "app/printing/program/RosterPages.h"
#include "app/printing/shared/PrintProtocol.h"

namespace {

using png::app::PrintOutcome;
namespace print_line = png::app::print_line;

// The name of every roster document, in the print queue too.
constexpr char kDocumentName[] = PNG_APP_NAME;
// Device pixels per inch of the document: as fine as a printer's.
constexpr int kResolution = 1200;

// Writes one line of the protocol and sends it at once.
void Say(std::string_view keyword, std::initializer_list<qint64> numbers) {
    std::string line(keyword);
    for (const qint64 number : numbers) line += ' ' + std::to_string(number);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

// Whether a cancel (SIGTERM, held from the hand-over on) is pending.
bool CancelAsked() {
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, SIGTERM) == 1;
}

int Exit(PrintOutcome outcome) { return static_cast<int>(outcome); }

}  // namespace

int main(int argc, char** argv) {
    // Ends with the window that started it: no print runs on unwatched.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    signal(SIGPIPE, SIG_IGN);
    if (argc == 4 && std::string_view(argv[1]) == "--withdraw") {
        const int job = std::atoi(argv[3]);
        if (job <= 0) return Exit(PrintOutcome::kBadInput);
        return Exit(png::app::WithdrawLeftJob(argv[2], job));
    }
    if (argc != 1) {
        std::fputs(
            "usage: generatore-png-stampa < ROSTER\n"
            "       generatore-png-stampa --withdraw PRINTER JOB\n",
            stderr);
        return Exit(PrintOutcome::kBadInput);
    }
    // Read first: started ahead of the press, the program waits here, and nothing of its wait (no
    // time, no printer looked up) reaches the print.
    const std::string roster(std::istreambuf_iterator<char>(std::cin), {});
    if (std::cin.bad()) return Exit(PrintOutcome::kBadInput);

    QGuiApplication app(argc, argv);
    png::app::DefaultPrinter printer;
    if (!printer.name().isEmpty()) {
        const std::string line =
            std::string(print_line::kPrinter) + ' ' + printer.name().toStdString();
        std::puts(line.c_str());
    }
    if (printer.status() != PrintOutcome::kPrinted) return Exit(printer.status());

    // The pages, as the PDF document that the queue takes.
    png::app::CountedBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(kResolution);
        writer.setPageLayout(printer.PageLayout());
        writer.setTitle(QString::fromUtf8(kDocumentName));
        png::app::RosterPages pages(writer, Say, &pdf);
        png::PrintRoster(roster, pages);
        if (pages.failed()) return Exit(PrintOutcome::kCannotRender);
    }

    // A cancel from here on is answered by withdrawing the job, once there is one: held before
    // the window can read "sending".
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    sigprocmask(SIG_BLOCK, &term, nullptr);
    Say(print_line::kSending, {});
    return Exit(printer.Print(pdf.data(), kDocumentName, Say, CancelAsked));
}
