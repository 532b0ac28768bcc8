// generatore-png-stampa: prints the roster text read on standard input on the default printer,
// telling the window each step on standard output (see PrintProtocol.h). A program of its own, so
// that whatever happens in the print stack (a crash, a hang, a print server that never answers)
// costs the window nothing: the window watches it, and stops it at its time limit or on cancel.
#include <signal.h>
#include <sys/prctl.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "app/printing/program/DefaultPrinter.h"
#include "app/printing/program/RosterPages.h"
#include "app/printing/shared/PrintProtocol.h"

namespace {

namespace protocol = png::app::print_protocol;

// The name of every roster document, in the print queue too.
constexpr char kDocumentName[] = PNG_APP_NAME;
// Device pixels per inch of the document: as fine as a printer's.
constexpr int kResolution = 1200;

// Writes one line of the protocol and sends it at once.
void Say(std::string_view keyword, const std::string& value = {}) {
    std::string line(keyword);
    if (!value.empty()) line += ' ' + value;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

// Tells the window the hand-over's steps; a cancel (SIGTERM), held from the hand-over on, is
// found pending.
class LineReport final : public png::app::HandOverReport {
  public:
    void Created(int job) override { Say(protocol::line::kJob, std::to_string(job)); }
    void Sent(qint64 done, qint64 total) override {
        Say(protocol::line::kSent, std::to_string(done) + ' ' + std::to_string(total));
    }
    void Queued(int job) override { Say(protocol::line::kQueued, std::to_string(job)); }
    bool CancelAsked() override {
        sigset_t pending;
        sigpending(&pending);
        return sigismember(&pending, SIGTERM) == 1;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Ends with the window that started it: no print runs on unwatched.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    signal(SIGPIPE, SIG_IGN);
    if (argc != 1) {
        std::fputs(
            "usage: generatore-png-stampa < ROSTER\n"
            "Prints the roster text read on standard input on the default printer.\n",
            stderr);
        return protocol::kBadInput;
    }
    // Read first: started ahead of the press, the program waits here, and nothing of its wait (no
    // time, no printer looked up) reaches the print.
    const std::string roster(std::istreambuf_iterator<char>(std::cin), {});
    if (std::cin.bad()) return protocol::kBadInput;

    QGuiApplication app(argc, argv);
    png::app::DefaultPrinter printer;
    if (!printer.name().isEmpty()) Say(protocol::line::kPrinter, printer.name().toStdString());
    if (printer.status() != protocol::kPrinted) return printer.status();

    // The pages, as the PDF document that the queue takes.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(kResolution);
        writer.setPageLayout(printer.PageLayout());
        writer.setTitle(QString::fromUtf8(kDocumentName));
        png::app::RosterPages pages(writer, [](std::string_view what, int done, int total) {
            std::string value = std::to_string(done);
            if (what == protocol::line::kLayout) value += ' ' + std::to_string(total);
            if (what == protocol::line::kPages) value = std::to_string(total);
            Say(what, value);
        });
        png::PrintRoster(roster, pages);
        if (pages.failed()) return protocol::kCannotRender;
    }

    // A cancel from here on is answered by withdrawing the job, once there is one: held before
    // the window can read "sending".
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    sigprocmask(SIG_BLOCK, &term, nullptr);
    Say(protocol::line::kSending);
    LineReport report;
    return printer.Print(pdf.data(), kDocumentName, report);
}
