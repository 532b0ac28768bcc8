// The printer operations carried out on a QPrinter with a QPainter.
#include "app/printing/QtPrinter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPointF>
#include <QPrinter>
#include <QRect>
#include <algorithm>
#include <utility>

#include "app/columns/TabColumns.h"
#include "roster/Roster.h"

namespace png::app {

namespace {

// The default of 1/72 inch per unit means coordinates are points until SetUnitCentimetres, which
// makes one unit 1/2.54 inch.
constexpr double kCentimetresPerInch = 2.54;
constexpr double kPointsPerInch = 72.0;

}  // namespace

QtPrinter::QtPrinter(QPrinter& printer) : printer_(printer) {}

QtPrinter::~QtPrinter() {
    if (open_) EndDocument();
}

void QtPrinter::SetUnitCentimetres() { inches_per_unit_ = 1.0 / kCentimetresPerInch; }

void QtPrinter::SetFontSize(double points) { font_points_ = points; }

// The coordinate is turned into inches with the unit in force at this call, so a later
// SetUnitCentimetres does not rescale it. For example, -3 in centimetres gives -1.181 inches.
void QtPrinter::SetLeftCoordinate(double left) { left_inches_ = left * inches_per_unit_; }

void QtPrinter::PrintItem(std::string_view text) {
    // The first item of a document begins it. A document whose painter could not begin drops its
    // items until EndDocument.
    if (failed_ || (!open_ && !BeginDocument())) return;

    QFont font = default_font_;
    if (font_points_ > 0) font.setPointSizeF(font_points_);
    painter_.setFont(font);
    // Measured on the printer, so widths and heights are device pixels at its resolution.
    const QFontMetricsF metrics(painter_.font(), &printer_);

    const double resolution = printer_.resolution();
    const QRect printable = printer_.pageLayout().paintRectPixels(printer_.resolution());
    // With resolution 600 and left -3 cm, the origin lies 708.7 pixels from the paper edge. If the
    // printable area starts 100 pixels in, the origin is 608.7; a positive left clamps it to 0.
    const double origin_from_paper = -left_inches_ * resolution;
    const double origin = std::max(0.0, origin_from_paper - printable.left());

    PrintItemText item;
    item.text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    item.width = [metrics](const QString& s) { return metrics.horizontalAdvance(s); };
    item.geometry.line_width = printable.width() - origin;
    item.geometry.line_height = metrics.lineSpacing();
    item.geometry.page_height = printable.height();
    item.geometry.column_gap = metrics.horizontalAdvance(QStringLiteral("00"));
    item.geometry.tab_interval = metrics.horizontalAdvance(QStringLiteral("00000000"));
    item.geometry.foot_room = 2 * metrics.lineSpacing();
    item.geometry.wrap_indent = metrics.horizontalAdvance(QString::fromUtf16(kHangingIndentText));
    items_.push_back(std::move(item));
    // This entry is pushed together with the item, so index i of both vectors describes the same
    // item.
    item_paints_.push_back({painter_.font(), origin, metrics.ascent(), metrics.descent()});
}

void QtPrinter::EndDocument() {
    // PaintDocument has already ended the painter when it returns false, so Sending and end are
    // skipped then.
    if (open_ && !failed_ && PaintDocument()) {
        if (progress_ != nullptr) progress_->Sending();
        if (!painter_.end()) Fail(PrintFailure::kCannotSend);
    }
    open_ = false;
    // Clearing failed_ lets the next document be tried afresh, while failure_ keeps the first
    // failure.
    failed_ = false;
    items_.clear();
    item_paints_.clear();
}

bool QtPrinter::BeginDocument() {
    if (!painter_.begin(&printer_)) {
        Fail(PrintFailure::kCannotOpen);
        return false;
    }
    open_ = true;
    // This is read right after begin, so it holds the printer's default face before any size is
    // set.
    default_font_ = painter_.font();
    return true;
}

bool QtPrinter::PaintDocument() {
    const std::string& header = RosterHeader();
    // The header row without its line break.
    const QString heading =
        QString::fromUtf8(header.data(), static_cast<qsizetype>(header.size())).chopped(2);
    LayoutBeat beat;
    if (progress_ != nullptr) beat = [this] { progress_->LayingOut(); };
    const PrintDocumentLayout document = LayOutPrintDocument(items_, heading, beat);
    if (progress_ != nullptr) progress_->LaidOut(document.page_count);
    int painted_page = 0;
    for (std::size_t i = 0; i < document.items.size(); ++i) {
        const ItemPaint& paint = item_paints_[i];
        painter_.setFont(paint.font);
        for (const PrintLine& line : document.items[i]) {
            if (line.fragments.empty()) continue;
            // Pages holding only empty lines are still pages of the document.
            while (painted_page < line.page) {
                PaintPageNumber(painted_page, document.page_count);
                if (progress_ != nullptr) progress_->Painted(painted_page + 1);
                if (!printer_.newPage()) {
                    Fail(PrintFailure::kCannotTurnPage);
                    // Aborting drops the pages already painted, and the painter is ended here so
                    // EndDocument does not end it again.
                    printer_.abort();
                    painter_.end();
                    return false;
                }
                ++painted_page;
                // PaintPageNumber switched to the last item's font, so the current item's font is
                // restored.
                painter_.setFont(paint.font);
            }
            // The line's y is its top; adding the ascent gives the baseline drawText expects.
            const double baseline = line.y + paint.ascent;
            for (const PrintFragment& fragment : line.fragments) {
                painter_.drawText(QPointF(paint.origin + fragment.x, baseline), fragment.text);
            }
        }
    }
    // This numbers the page the loop stopped on; a document of no pages gets none.
    if (document.page_count > 0) {
        PaintPageNumber(painted_page, document.page_count);
        if (progress_ != nullptr) progress_->Painted(painted_page + 1);
    }
    return true;
}

void QtPrinter::PaintPageNumber(int page, int page_count) {
    if (page_count < 2 || item_paints_.empty()) return;
    const ItemPaint& paint = item_paints_.back();
    const PrintGeometry& geometry = items_.back().geometry;
    painter_.setFont(paint.font);
    const QString number = QStringLiteral("%1/%2").arg(page + 1).arg(page_count);
    const double width = items_.back().width(number);
    // For example, page 0 of 3 draws "1/3" centred in line_width from the origin, clamped to the
    // origin when wider.
    const double x = paint.origin + std::max(0.0, (geometry.line_width - width) / 2);
    // The baseline sits one descent above the bottom of the printable area, so descenders end at
    // its edge.
    painter_.drawText(QPointF(x, geometry.page_height - paint.descent), number);
}

void QtPrinter::Fail(PrintFailure failure) {
    failed_ = true;
    // Only the first failure is kept; later ones just mark the document failed.
    if (failure_ == PrintFailure::kNone) failure_ = failure;
}

}  // namespace png::app
