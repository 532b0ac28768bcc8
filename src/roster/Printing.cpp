// Printing the roster: the fixed sequence of printer operations that makes one document.
#include "roster/Printing.h"

namespace png {

void PrintRoster(const std::string& roster, Printer& printer) {
    printer.SetUnitCentimetres();
    printer.SetFontSize(kPrintFontSize);
    printer.SetLeftCoordinate(kPrintLeftCoordinate);
    // Each of these two items advances twice (its own line break, then the end of the item), so
    // the roster starts below a band of empty lines.
    printer.PrintItem("\r\n");
    printer.PrintItem("\r\n");
    printer.PrintItem(roster);
    printer.EndDocument();
}

}  // namespace png
