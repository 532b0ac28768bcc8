// Printing the roster through the printer's five operations.
#pragma once

#include <string>
#include <string_view>

namespace png {

// The system's default printer, as the five operations that printing uses.
class Printer {
public:
    virtual ~Printer() = default;
    virtual void SetUnitCentimetres() = 0;
    virtual void SetFontSize(double points) = 0;
    // The left coordinate of the printable area, in the current unit; -3 puts the origin of
    // every line 3 cm in from the left edge.
    virtual void SetLeftCoordinate(double left) = 0;
    // Prints one text item and ends the line; each CR LF inside the text starts a new line.
    virtual void PrintItem(std::string_view text) = 0;
    // Ends the document and releases its pages to the printer.
    virtual void EndDocument() = 0;
};

// Prints `roster` as one document: centimetres, 8 points, left coordinate -3, CR LF twice, the
// whole roster text as one item, end of document.
void PrintRoster(const std::string& roster, Printer& printer);

}  // namespace png
