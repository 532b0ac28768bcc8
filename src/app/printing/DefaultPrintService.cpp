// The print service on the system's default printer.
#include "app/printing/DefaultPrintService.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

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

}  // namespace

QString DefaultPrintService::Print(Generator& generator) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return NoDefaultPrinterMessage();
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
