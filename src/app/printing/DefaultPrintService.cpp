// The print service on the system's default printer.
#include "app/printing/DefaultPrintService.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

// Only the types and signatures: the library itself is loaded by the first print.
#include <cups/cups.h>
#include <dlfcn.h>

#include <chrono>
#include <cstring>
#include <string_view>

#include "app/printing/PrintQueue.h"
#include "app/printing/QtPrinter.h"
#include "roster/Printing.h"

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

// The functions of CUPS' client library that the service calls. The library is loaded on the
// first print, not linked: linked, it and the TLS and Kerberos libraries it needs would be loaded
// and set up at every start, for a check made only when printing, making the start-up markedly
// slower and larger.
struct CupsClient {
    decltype(&cupsServer) Server = nullptr;
    decltype(&ippPort) Port = nullptr;
    decltype(&cupsEncryption) Encryption = nullptr;
    decltype(&httpConnect2) Connect = nullptr;
    decltype(&httpSetTimeout) SetTimeout = nullptr;
    decltype(&httpClose) Close = nullptr;
    decltype(&cupsGetNamedDest) GetNamedDest = nullptr;
    decltype(&cupsGetOption) GetOption = nullptr;
    decltype(&cupsFreeDests) FreeDests = nullptr;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Loads the library once and keeps it for the life of the process (Qt's own CUPS support has it
// loaded anyway by then). Every function is null when the library or one of them is missing.
const CupsClient& LoadCupsClient() {
    static const CupsClient client = [] {
        CupsClient loaded;
        void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr) return loaded;
        const bool complete = Find(library, "cupsServer", loaded.Server) &&
                              Find(library, "ippPort", loaded.Port) &&
                              Find(library, "cupsEncryption", loaded.Encryption) &&
                              Find(library, "httpConnect2", loaded.Connect) &&
                              Find(library, "httpSetTimeout", loaded.SetTimeout) &&
                              Find(library, "httpClose", loaded.Close) &&
                              Find(library, "cupsGetNamedDest", loaded.GetNamedDest) &&
                              Find(library, "cupsGetOption", loaded.GetOption) &&
                              Find(library, "cupsFreeDests", loaded.FreeDests);
        return complete ? loaded : CupsClient{};
    }();
    return client;
}

// What CUPS says about the default printer before Qt is asked anything.
struct DefaultPrinterAnswer {
    enum class Kind {
        kUnknown,       // CUPS' client library is missing: Qt alone decides
        kNoServer,      // no print server to talk to
        kNotAnswering,  // the server took the connection but gave no answer in time
        kNoDefault,     // no default printer
        kAccepting,     // a default printer that takes jobs
        kRefusing,      // a default printer that refuses jobs
    };
    Kind kind = Kind::kUnknown;
    QString name;  // of the default printer, "queue" or "queue/instance"
};

// Called by CUPS each time a wait on the connection has lasted its time-out; 0 stops waiting.
int KeepWaiting(http_t* /*connection*/, void* watch) {
    return static_cast<const PrintWatch*>(watch)->GivenUp() ? 0 : 1;
}

// How long CUPS waits on the connection before asking KeepWaiting(), in seconds: short, so that a
// job given up stops waiting at once.
constexpr double kCupsWaitSeconds = 0.2;

// Asks the print server for the default printer and whether it takes jobs, over a connection of
// its own whose waits end when `watch` gives up. Qt's printing talks to CUPS through a connection
// that waits for each answer as long as the network does (minutes with a server that has gone);
// asking first over this one tells a print server that does not answer from one that says no.
// Qt sends a job without reading CUPS' answer, so a queue that refuses jobs would otherwise look
// like a success.
DefaultPrinterAnswer AskCupsForDefaultPrinter(PrintWatch& watch) {
    using Kind = DefaultPrinterAnswer::Kind;
    const CupsClient& cups = LoadCupsClient();
    if (cups.GetNamedDest == nullptr) return {};
    const int connect_ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(watch.limit()).count());
    http_t* connection = cups.Connect(cups.Server(), cups.Port(), nullptr, AF_UNSPEC,
                                      cups.Encryption(), 1, connect_ms, nullptr);
    if (connection == nullptr) {
        return {watch.GivenUp() ? Kind::kNotAnswering : Kind::kNoServer, QString()};
    }
    cups.SetTimeout(connection, kCupsWaitSeconds, KeepWaiting, &watch);

    DefaultPrinterAnswer answer;
    cups_dest_t* dest = cups.GetNamedDest(connection, nullptr, nullptr);
    if (dest == nullptr) {
        answer.kind = watch.GivenUp() ? Kind::kNotAnswering : Kind::kNoDefault;
    } else {
        answer.name = QString::fromLocal8Bit(dest->name);
        if (dest->instance != nullptr) {
            answer.name += u'/' + QString::fromLocal8Bit(dest->instance);
        }
        const char* accepting =
            cups.GetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
        const bool accepts = accepting == nullptr || std::strcmp(accepting, "false") != 0;
        answer.kind = accepts ? Kind::kAccepting : Kind::kRefusing;
        cups.FreeDests(1, dest);
    }
    cups.Close(connection);
    return answer;
}

// The printer operations passed on to the printer, each print item counting as an answer for
// the time limit: laying out and rendering a long roster takes time, and the document's hand-over
// that follows gets the whole time limit of its own.
class WatchedPrinter final : public Printer {
  public:
    WatchedPrinter(Printer& printer, PrintWatch& watch) : printer_(printer), watch_(watch) {}

    void SetUnitCentimetres() override { printer_.SetUnitCentimetres(); }
    void SetFontSize(double points) override { printer_.SetFontSize(points); }
    void SetLeftCoordinate(double left) override { printer_.SetLeftCoordinate(left); }
    void PrintItem(std::string_view text) override {
        printer_.PrintItem(text);
        watch_.Answered();
    }
    void EndDocument() override { printer_.EndDocument(); }

  private:
    Printer& printer_;
    PrintWatch& watch_;
};

}  // namespace

QString RefusesJobsMessage(const QString& printer_name) {
    return QStringLiteral("Stampa non riuscita: la stampante \"%1\" non accetta lavori.")
        .arg(printer_name);
}

QString DefaultPrintService::Print(const std::string& roster, PrintWatch& watch) {
    using Kind = DefaultPrinterAnswer::Kind;
    const DefaultPrinterAnswer answer = AskCupsForDefaultPrinter(watch);
    switch (answer.kind) {
        case Kind::kNotAnswering:
            return NotAnsweringMessage();
        case Kind::kNoServer:
        case Kind::kNoDefault:
            return NoDefaultPrinterMessage();
        case Kind::kRefusing:
            return RefusesJobsMessage(answer.name);
        case Kind::kUnknown:
        case Kind::kAccepting:
            break;
    }
    watch.Answered();

    // From here on Qt talks to CUPS, over connections whose waits cannot be cut short. The job is
    // checked between them; once its document has begun, it is handed over whole.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (watch.GivenUp()) return NotAnsweringMessage();
    watch.Answered();
    if (info.isNull()) return NoDefaultPrinterMessage();
    QPrinter printer(info, QPrinter::HighResolution);
    SetUpForPrinter(printer, info);
    if (watch.GivenUp()) return NotAnsweringMessage();
    watch.Answered();
    QtPrinter device(printer);
    WatchedPrinter watched(device, watch);
    PrintRoster(roster, watched);
    return device.error();
}

std::unique_ptr<RosterPrintService> MakeDefaultPrintService() {
    return std::make_unique<DefaultPrintService>();
}

}  // namespace png::app
