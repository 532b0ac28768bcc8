// The print service on the system's default printer.
#include "app/printing/DefaultPrintService.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <cstring>

#include "app/printing/QtPrinter.h"
#include "rules/Generator.h"

namespace png::app {

QString NoDefaultPrinterMessage() {
    return QStringLiteral("Nessuna stampante predefinita: impossibile stampare la lista.");
}

namespace {

// Sets `printer` up for `info` as the system has it: that printer, its default paper, and the
// program's name as the document's name.
void SetUpForPrinter(QPrinter& printer, const QPrinterInfo& info) {
    printer.setPrinterName(info.printerName());
    // Qt starts every printer on A4; the printer's own default paper is what the user set up.
    const QPageSize paper = info.defaultPageSize();
    if (paper.isValid()) printer.setPageSize(paper);
    printer.setDocName(QStringLiteral("Generatore Automatico PNG Tavro"));
}

// Whether the CUPS queue `name` ("queue" or "queue/instance") takes jobs. Qt sends the job
// without reading CUPS' answer, so a queue that refuses jobs would otherwise look like a
// success. A queue CUPS does not know is left to Qt, which reports what it can.
bool AcceptsJobs(const QString& name) {
    const QStringList parts = name.split(QLatin1Char('/'));
    const QByteArray queue = parts.value(0).toLocal8Bit();
    const QByteArray instance = parts.value(1).toLocal8Bit();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (dest == nullptr) return true;
    const char* accepting =
        cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool accepts = accepting == nullptr || std::strcmp(accepting, "false") != 0;
    cupsFreeDests(1, dest);
    return accepts;
}

}  // namespace

QString RefusesJobsMessage(const QString& printer_name) {
    return QStringLiteral("Stampa non riuscita: la stampante \"%1\" non accetta lavori.")
        .arg(printer_name);
}

QString DefaultPrintService::Print(Generator& generator) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return NoDefaultPrinterMessage();
    if (!AcceptsJobs(info.printerName())) return RefusesJobsMessage(info.printerName());
    QPrinter printer(info, QPrinter::HighResolution);
    SetUpForPrinter(printer, info);
    QtPrinter device(printer);
    generator.PrintRoster(device);
    return device.error();
}

std::unique_ptr<RosterPrintService> MakeDefaultPrintService() {
    return std::make_unique<DefaultPrintService>();
}

}  // namespace png::app
