// The printer operations carried out on a paged device (the PDF that goes to the print queue).
//
// How the operations land on paper:
// - Lengths come from the device's resolution (1 cm = resolution / 2.54 device pixels); the
//   painter's origin is the top left of the printable area.
// - Font: the device's default face at the size set, in points; until a size is set, its own.
// - Left coordinate: every line starts at minus the left coordinate from the paper's left edge,
//   so -3 cm gives a left margin of 3 cm; an origin outside the printable area moves onto its
//   left edge. Until a unit is set, coordinates are in points.
// - Lines: CR LF, a lone LF and a lone CR each end a line, and every item ends its last one. TAB
//   stops follow TabColumns.h, measured on the item's own lines; past them a stop every eight
//   digits. A line wider than the page breaks as on screen (RosterLine.h): its continuations
//   start four digits in.
// - Pages: lines run from the top of the printable area down; a line whose printed lines do not
//   fit below the previous one starts the next page whole, unless it is taller than a page. Empty
//   lines at the end never make a page of their own.
// - Heading: an item whose first line is the roster's header row repeats it at the top of each
//   later page that its text reaches, where a page has room for it and one more line.
// - Page numbers: each page of a document of several pages carries "page/pages" (as "1/3") on
//   the last line of its printable area, centred between the origin and the right edge, in the
//   font of the last item; two lines are kept free for it.
// - A document begins with the first item after construction or after EndDocument; it is laid
//   out and painted at EndDocument, once its number of pages is known.
#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

#include "roster/Printing.h"

class QPagedPaintDevice;

namespace png::app {

class RosterPages final : public Printer {
  public:
    // Hears a document move on: `what` is a keyword of PrintProtocol.h ("layout": `done` of
    // `total` text lines laid out; "pages": `total` pages in all; "page": page `done` painted).
    using Step = std::function<void(std::string_view what, int done, int total)>;

    // `device` is set up by the caller (paper, margins, resolution) and must outlive this object.
    explicit RosterPages(QPagedPaintDevice& device, Step step = {});
    // Ends a document left open, so that its pages are not lost.
    ~RosterPages() override;

    void SetUnitCentimetres() override;
    void SetFontSize(double points) override;
    void SetLeftCoordinate(double left) override;
    void PrintItem(std::string_view text) override;
    void EndDocument() override;

    // Whether some document could not be begun, turn a page or be ended.
    bool failed() const { return failed_; }

  private:
    struct Item {
        QString text;
        QFont font;
        double origin;  // from the left edge of the printable area
    };

    void Paint();

    QPagedPaintDevice& device_;
    Step step_;
    QPainter painter_;
    double inches_per_unit_ = 1.0 / 72.0;
    double font_points_ = 0;  // 0: the face's own size
    double left_inches_ = 0;
    std::vector<Item> items_;  // of the open document
    bool failed_ = false;
};

}  // namespace png::app
