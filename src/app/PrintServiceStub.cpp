// A stand-in for the printing service until printing on the default printer is built.
#include "app/PrintService.h"

namespace png::app {

namespace {

class UnavailablePrintService final : public RosterPrintService {
public:
    QString Print(Generator&) override { return QStringLiteral("Stampa non disponibile."); }
};

}  // namespace

std::unique_ptr<RosterPrintService> MakeDefaultPrintService() {
    return std::make_unique<UnavailablePrintService>();
}

}  // namespace png::app
