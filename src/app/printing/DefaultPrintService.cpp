// Printing the roster on the system's default printer, as the print program does it.
#include "app/printing/DefaultPrintService.h"

#include <cups/cups.h>

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstring>

#include "roster/Printing.h"

namespace png::app {

namespace {

using print_protocol::Status;

// The name of every roster document in the print queue.
const char* const kDocumentName = PNG_APP_NAME;

// What CUPS says about the default printer before Qt is asked anything.
struct DefaultPrinterAnswer {
    Status status = Status::kNoPrinter;  // kPrinted: a default printer that takes jobs
    QString name;                        // of the default printer, "queue" or "queue/instance"
};

// Asks the print server for the default printer and whether it takes jobs, over a connection of
// its own, so that a server that refuses or does not exist is told apart before Qt, which reads no
// answer, hands it anything.
DefaultPrinterAnswer AskCupsForDefaultPrinter() {
    http_t* connection =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, -1, nullptr);
    if (connection == nullptr) return {};
    DefaultPrinterAnswer answer;
    if (cups_dest_t* dest = cupsGetNamedDest(connection, nullptr, nullptr)) {
        answer.name = QString::fromLocal8Bit(dest->name);
        if (dest->instance != nullptr) {
            answer.name += u'/' + QString::fromLocal8Bit(dest->instance);
        }
        const char* accepting =
            cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
        const bool accepts = accepting == nullptr || std::strcmp(accepting, "false") != 0;
        answer.status = accepts ? Status::kPrinted : Status::kRefused;
        cupsFreeDests(1, dest);
    }
    httpClose(connection);
    return answer;
}

// Sets `printer` up for `info` as the system has it: that printer, its default paper, and the
// roster's document name.
void SetUpForPrinter(QPrinter& printer, const QPrinterInfo& info) {
    printer.setPrinterName(info.printerName());
    // Qt starts every printer on A4; the printer's own default paper is what the user set up.
    const QPageSize paper = info.defaultPageSize();
    if (paper.isValid()) printer.setPageSize(paper);
    printer.setDocName(QString::fromUtf8(kDocumentName));
}

}  // namespace

Status PrintOnDefaultPrinter(const std::string& roster, PrintReport& report) {
    const DefaultPrinterAnswer answer = AskCupsForDefaultPrinter();
    if (!answer.name.isEmpty()) report.FoundPrinter(answer.name);
    if (answer.status != Status::kPrinted) return answer.status;

    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return Status::kNoPrinter;
    QPrinter printer(info, QPrinter::HighResolution);
    SetUpForPrinter(printer, info);
    QtPrinter device(printer);
    device.SetProgress(&report);
    PrintRoster(roster, device);
    switch (device.failure()) {
        case PrintFailure::kNone:
            return Status::kPrinted;
        case PrintFailure::kCannotOpen:
            return Status::kCannotOpen;
        case PrintFailure::kCannotTurnPage:
            return Status::kCannotTurnPage;
        case PrintFailure::kCannotSend:
            return Status::kCannotSend;
    }
    return Status::kCannotSend;
}

int FindSentJob(const QString& printer, std::time_t since) {
    const QByteArray queue = printer.section(u'/', 0, 0).toLocal8Bit();
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
    int newest = 0;
    for (int i = 0; i < count; ++i) {
        const cups_job_t& job = jobs[i];
        if (job.id > newest && job.creation_time >= since && job.title != nullptr &&
            std::strcmp(job.title, kDocumentName) == 0) {
            newest = job.id;
        }
    }
    cupsFreeJobs(count, jobs);
    return newest;
}

bool WithdrawJob(int job) {
    return job > 0 && cupsCancelJob2(CUPS_HTTP_DEFAULT, nullptr, job, 0) == IPP_STATUS_OK;
}

}  // namespace png::app
