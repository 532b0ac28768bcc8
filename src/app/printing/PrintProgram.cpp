// generatore-png-stampa: prints the roster text read on standard input on the default printer,
// telling the window each step on standard output (see PrintProtocol.h). A program of its own, so
// that whatever happens in the print stack (a crash, a hang, a print server that never answers)
// costs the window nothing: the window watches it, and stops it at its time limit or on cancel.
#include <signal.h>
#include <sys/prctl.h>

#include <QGuiApplication>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <iterator>
#include <string>

#include "app/printing/DefaultPrintService.h"
#include "app/printing/PrintProtocol.h"

namespace {

namespace protocol = png::app::print_protocol;

// Writes one line of the protocol and sends it at once.
void Say(std::string_view keyword, const std::string& value = {}) {
    std::string line(keyword);
    if (!value.empty()) line += ' ' + value;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

// A cancel (SIGTERM) before the document is handed over ends the program at once, the default
// action: nothing has reached the print queue, and the window removes the temporary files. From
// the hand-over on it waits, so that the job, once the queue has it, can be withdrawn.
void HoldCancel() {
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    sigprocmask(SIG_BLOCK, &term, nullptr);
}

bool CancelAsked() {
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, SIGTERM) == 1;
}

class LineReport final : public png::app::PrintReport {
  public:
    void FoundPrinter(const QString& name) override {
        Say(protocol::line::kPrinter, name.toStdString());
        printer_ = name;
    }
    void LayingOut() override { Say(protocol::line::kLayout); }
    void LaidOut(int pages) override { Say(protocol::line::kPages, std::to_string(pages)); }
    void Painted(int page) override { Say(protocol::line::kPage, std::to_string(page)); }
    void Sending() override {
        // Held before the window can read "sending": a cancel it sends from then on is answered
        // by withdrawing the job.
        HoldCancel();
        Say(protocol::line::kSending);
    }

    const QString& printer() const { return printer_; }

  private:
    QString printer_;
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
    const std::time_t started = std::time(nullptr);
    std::string roster(std::istreambuf_iterator<char>(std::cin), {});
    if (std::cin.bad()) return protocol::kBadInput;

    QGuiApplication app(argc, argv);
    LineReport report;
    const protocol::Status status = png::app::PrintOnDefaultPrinter(roster, report);
    if (status != protocol::kPrinted) return status;

    const int job = png::app::FindSentJob(report.printer(), started);
    Say(protocol::line::kSent, std::to_string(job));
    if (!CancelAsked()) return protocol::kPrinted;
    if (!png::app::WithdrawJob(job)) return protocol::kNotWithdrawn;
    Say(protocol::line::kWithdrawn, std::to_string(job));
    return protocol::kWithdrawn;
}
