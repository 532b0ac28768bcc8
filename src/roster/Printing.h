// Printing the roster through the printer's five operations.
#pragma once

#include <string>
#include <string_view>

namespace png {

// The system's default printer, as the five operations that printing uses. A document starts
// with the first item printed after the previous EndDocument (or after construction); the
// settings stay as set until they are set again.
class Printer {
  public:
    virtual ~Printer() = default;
    // Coordinates given from now on are in centimetres.
    virtual void SetUnitCentimetres() = 0;
    // The size of the printer's default font face, in points, for the items printed from now on.
    virtual void SetFontSize(double points) = 0;
    // The left coordinate of the printable area, in the current unit; -3 puts the origin of
    // every line 3 cm in from the left edge.
    virtual void SetLeftCoordinate(double left) = 0;
    // Prints one text item and ends the line; each CR LF (or a lone LF or CR) inside the text
    // starts a new line at the origin.
    virtual void PrintItem(std::string_view text) = 0;
    // Ends the document and releases its pages to the printer.
    virtual void EndDocument() = 0;
};

// The printed roster's font size, in points, and its left margin: the left coordinate of the
// printable area, in centimetres, so that every line starts 3 cm in from its left edge.
inline constexpr double kPrintFontSize = 8.0;
inline constexpr double kPrintLeftCoordinate = -3.0;

// Prints `roster` (UTF-8, rows separated by CR LF) as one document: unit centimetres, font size
// kPrintFontSize, left coordinate kPrintLeftCoordinate, the item CR LF twice, the whole roster as
// one item, end of document. The settings are made again on every call.
void PrintRoster(const std::string& roster, Printer& printer);

}  // namespace png
