// The printer operations carried out on a QPrinter with a QPainter.
//
// How the operations land on paper:
// - Every length is computed from QPrinter::resolution() (1 cm = resolution / 2.54 device pixels);
//   the painter works in device pixels with its origin at the top left of the printable area.
// - Font: the printer's default face (the painter's initial font on the printer) at the size
//   set, in points on paper; until a size is set, the face's own size.
// - Left coordinate: the origin of every line lies at minus the left coordinate from the left
//   edge of the paper, so -3 cm gives a left margin of 3 cm that a ruler finds on every printer;
//   an origin that would fall outside the printable area is moved onto its left edge. Until a
//   unit is set, coordinates are in points.
// - Lines start at the top of the printable area and run down to its bottom; line breaks, TAB
//   columns, wrapping of wide lines, page breaks, the repeated roster header and the room for
//   page numbers follow PrintLayout.h. The column gap is the width of two digits and the stops
//   past the computed columns come every eight digits; a wrapped line continues indented by the
//   width of four digits.
// - Page numbers: each page of a document of several pages carries "page/pages" (as "1/3") on
//   the last line of its printable area, centred between the origin and the right edge, in the
//   font of the document's last item; two lines are kept free for it.
// - A document begins with the first item after construction or after EndDocument. Its items
//   are laid out and painted at EndDocument, once the number of pages is known, and then handed
//   to the printer; a document with no item prints nothing. A DocumentProgress, when set, hears
//   each step.
#pragma once

#include <QFont>
#include <QPainter>
#include <string_view>
#include <vector>

#include "app/printing/PrintLayout.h"
#include "roster/Printing.h"

class QPrinter;

namespace png::app {

// Hears how a document moves on at EndDocument.
class DocumentProgress {
  public:
    virtual ~DocumentProgress() = default;
    // Laying out goes on (called every few hundred lines of text).
    virtual void LayingOut() = 0;
    // Laid out: `pages` pages in all.
    virtual void LaidOut(int pages) = 0;
    // Page `page` (from 1) is painted.
    virtual void Painted(int page) = 0;
    // The document is about to be handed to the printer.
    virtual void Sending() = 0;
};

// What became of the documents so far: the first thing that went wrong, or kNone.
enum class PrintFailure {
    kNone,
    kCannotOpen,      // the document could not be begun
    kCannotTurnPage,  // a new page could not be started
    kCannotSend,      // the document could not be finished and handed over
};

class QtPrinter final : public Printer {
  public:
    // `printer` is set up by the caller (which printer, paper) and must outlive this object.
    explicit QtPrinter(QPrinter& printer);
    // Ends a document left open, so that its pages are not lost.
    ~QtPrinter() override;

    void SetUnitCentimetres() override;
    void SetFontSize(double points) override;
    void SetLeftCoordinate(double left) override;
    void PrintItem(std::string_view text) override;
    void EndDocument() override;

    // `progress` (or null) hears the documents from now on; it must outlive them.
    void SetProgress(DocumentProgress* progress) { progress_ = progress; }

    // kNone while every document went to the printer; else what went wrong first. After a
    // failure the rest of that document is dropped; the next document is tried afresh.
    PrintFailure failure() const { return failure_; }

  private:
    // What painting an item needs beyond its layout.
    struct ItemPaint {
        QFont font;
        double origin;  // from the left edge of the printable area
        double ascent;
        double descent;
    };

    bool BeginDocument();
    // Paints the laid-out document; false (after Fail) when a page could not be started.
    bool PaintDocument();
    void PaintPageNumber(int page, int page_count);
    void Fail(PrintFailure failure);

    QPrinter& printer_;
    QPainter painter_;
    double inches_per_unit_ = 1.0 / 72.0;
    double font_points_ = 0;  // 0: the face's own size
    double left_inches_ = 0;
    bool open_ = false;
    bool failed_ = false;  // the current document failed and is being dropped
    QFont default_font_;
    std::vector<PrintItemText> items_;  // of the open document
    std::vector<ItemPaint> item_paints_;
    DocumentProgress* progress_ = nullptr;
    PrintFailure failure_ = PrintFailure::kNone;
};

}  // namespace png::app
