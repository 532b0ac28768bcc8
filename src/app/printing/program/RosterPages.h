// The printer operations carried out on a paged device (the PDF that goes to the print queue).
//
// - A document is laid out and painted at EndDocument, all of it in the settings in force then.
//   Until a unit is set, coordinates are in points; until a size is set, the device's default face
//   keeps its own size.
// - Left coordinate: every line starts at minus the left coordinate from the paper's left edge
//   (-3 cm: a left margin of 3 cm), never left of the printable area.
// - Lines: CR LF, a lone LF and a lone CR each end a line, and every item ends its last one. TAB
//   stops follow TabColumns.h, measured on the document's lines; a line wider than the page breaks
//   as on screen (RosterLine.h).
// - Pages: a line whose printed lines do not fit below the previous one starts the next page
//   whole, unless it is taller than a page; empty lines at the end make no page of their own. The
//   roster's header row is repeated at the top of each later page that its rows reach.
// - A document of several pages carries "page/pages" centred on the last line of each page.
// - Every phase that grows with the document tells its progress as it goes: the TAB columns
//   measured and the lines laid out every few hundred lines, each page painted, and the
//   document's bytes written out as its painter ends.
#pragma once

#include <QPainter>
#include <QStringList>
#include <string_view>

#include "app/printing/shared/PrintProtocol.h"
#include "roster/Printing.h"

class QPagedPaintDevice;

namespace png::app {

class CountedBuffer;

class RosterPages final : public Printer {
  public:
    // `device` is set up by the caller (paper, margins, resolution) and must outlive this object;
    // `step` hears print_line's kColumns, kLayout and kPage, and kWritten where `document` (which
    // must outlive this object too) is the buffer that `device` writes to.
    explicit RosterPages(QPagedPaintDevice& device, PrintStep step = {},
                         CountedBuffer* document = nullptr);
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
    void Paint();
    void End();

    QPagedPaintDevice& device_;
    PrintStep step_;
    CountedBuffer* document_;
    QPainter painter_;
    double inches_per_unit_ = 1.0 / 72.0;
    double font_points_ = 0;  // 0: the face's own size
    double left_inches_ = 0;
    QStringList lines_;  // of the open document
    bool failed_ = false;
};

}  // namespace png::app
