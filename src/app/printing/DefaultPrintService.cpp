// The print service on the system's default printer.
#include "app/printing/DefaultPrintService.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

// Only the types and signatures: the library itself is loaded by the first print.
#include <cups/cups.h>
#include <dlfcn.h>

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

// The three functions of CUPS' client library that the service calls. The library is loaded on
// the first print, not linked: linked, it and the TLS and Kerberos libraries it needs would be
// loaded and set up at every start, for a check made only when printing, making the start-up
// markedly slower and larger.
struct CupsClient {
    decltype(&cupsGetNamedDest) GetNamedDest = nullptr;
    decltype(&cupsGetOption) GetOption = nullptr;
    decltype(&cupsFreeDests) FreeDests = nullptr;
};

// Loads the library once and keeps it for the life of the process (Qt's own CUPS support has it
// loaded anyway by then). Every function is null when the library or one of them is missing.
const CupsClient& LoadCupsClient() {
    static const CupsClient client = [] {
        CupsClient loaded;
        void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr) return loaded;
        loaded.GetNamedDest =
            reinterpret_cast<decltype(&cupsGetNamedDest)>(dlsym(library, "cupsGetNamedDest"));
        loaded.GetOption =
            reinterpret_cast<decltype(&cupsGetOption)>(dlsym(library, "cupsGetOption"));
        loaded.FreeDests =
            reinterpret_cast<decltype(&cupsFreeDests)>(dlsym(library, "cupsFreeDests"));
        if (!loaded.GetNamedDest || !loaded.GetOption || !loaded.FreeDests) return CupsClient{};
        return loaded;
    }();
    return client;
}

// Whether the CUPS queue `name` ("queue" or "queue/instance") takes jobs. Qt sends the job
// without reading CUPS' answer, so a queue that refuses jobs would otherwise look like a
// success. A queue CUPS does not know is left to Qt, which reports what it can; so is every queue
// when CUPS' client library cannot be loaded.
bool AcceptsJobs(const QString& name) {
    const CupsClient& cups = LoadCupsClient();
    if (cups.GetNamedDest == nullptr) return true;
    const QStringList parts = name.split(QLatin1Char('/'));
    const QByteArray queue = parts.value(0).toLocal8Bit();
    const QByteArray instance = parts.value(1).toLocal8Bit();
    cups_dest_t* dest = cups.GetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                          instance.isEmpty() ? nullptr : instance.constData());
    if (dest == nullptr) return true;
    const char* accepting =
        cups.GetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool accepts = accepting == nullptr || std::strcmp(accepting, "false") != 0;
    cups.FreeDests(1, dest);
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
