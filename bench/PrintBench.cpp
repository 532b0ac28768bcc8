// The print program's throughput: a roster of 40,000 rows laid out, painted and written as the PDF
// document that Qt hands to the print queue, timed whole. Prints "RESULT pages_per_second P
// pages N" with the median of the runs.
//
// Usage: print_bench [RUNS]   (default 3)
#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/printing/program/RosterPages.h"
#include "roster/Printing.h"
#include "roster/Roster.h"

namespace {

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
    std::vector<double> rates;
    int pages = 0;
    for (int run = 0; run < runs; ++run) {
        // As the print program makes it: a PDF document in memory at a printer's resolution.
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setResolution(1200);
        int laid_out = 0;
        png::app::RosterPages device(writer, [&laid_out](std::string_view what, auto numbers) {
            if (what == "page") laid_out = static_cast<int>(numbers.begin()[1]);
        });
        QElapsedTimer timer;
        timer.start();
        png::PrintRoster(roster, device);
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        if (device.failed()) {
            std::fputs("the roster could not be printed to a PDF document\n", stderr);
            return 1;
        }
        pages = laid_out;
        rates.push_back(pages / seconds);
    }
    std::sort(rates.begin(), rates.end());
    std::printf("RESULT pages_per_second %.1f pages %d\n", rates[rates.size() / 2], pages);
    return 0;
}
