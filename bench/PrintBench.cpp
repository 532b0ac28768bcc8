// The print program's throughput: a roster of 40,000 rows laid out, painted and written as the PDF
// document that Qt hands to the print queue, timed whole. Prints "RESULT pages_per_second P
// pages N" with the median of the runs.
//
// Usage: print_bench [RUNS]   (default 3)
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/printing/QtPrinter.h"
#include "roster/Printing.h"
#include "roster/Roster.h"

namespace {

// Counts the pages painted.
class PageCount final : public png::app::DocumentProgress {
  public:
    void LayingOut() override {}
    void LaidOut(int pages) override { pages_ = pages; }
    void Painted(int /*page*/) override {}
    void Sending() override {}
    int pages() const { return pages_; }

  private:
    int pages_ = 0;
};

std::string FortyThousandRows() {
    std::string roster = png::RosterHeader();
    for (int i = 0; i < 40000; ++i) {
        roster += "\r\nDunedain   Ranger   \t " + std::to_string(i % 30 + 1) +
                  "\xC2\xB0\t57* / 40\t5 / 0\t31\tCR:5\t 0 / 5\t45 / 50\t0 / 2\t10 / 25\t0 0 5 5";
    }
    return roster;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string roster = FortyThousandRows();
    QTemporaryDir folder;
    std::vector<double> rates;
    int pages = 0;
    for (int run = 0; run < runs; ++run) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("roster.pdf")));
        png::app::QtPrinter device(printer);
        PageCount count;
        device.SetProgress(&count);
        QElapsedTimer timer;
        timer.start();
        png::PrintRoster(roster, device);
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        if (device.failure() != png::app::PrintFailure::kNone) {
            std::fputs("the roster could not be printed to a PDF file\n", stderr);
            return 1;
        }
        pages = count.pages();
        rates.push_back(pages / seconds);
    }
    std::sort(rates.begin(), rates.end());
    std::printf("RESULT pages_per_second %.1f pages %d\n", rates[rates.size() / 2], pages);
    return 0;
}
