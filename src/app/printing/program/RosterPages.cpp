// The printer operations carried out on a paged device, laid out by Qt's own text layout.
#include "app/printing/program/RosterPages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <memory>
#include <utility>

#include "app/columns/RosterLine.h"
#include "app/columns/TabColumns.h"
#include "app/printing/program/CountedBuffer.h"
#include "roster/Roster.h"

namespace png::app {

namespace {

constexpr double kCentimetresPerInch = 2.54;
// How many text lines are measured or laid out between two steps told.
constexpr qsizetype kLinesPerStep = 512;
// How many bytes of the document are written out between two steps told.
constexpr qint64 kBytesPerStep = 64 * 1024;
// Room for rounding in sums of heights; far below a device pixel.
constexpr double kSlack = 1e-6;

// The document's lines as they are laid out.
struct Lines {
    std::vector<int> rows;   // printed lines of each text line
    double height = 0;       // of one printed line
    qsizetype heading = -1;  // the header row, repeated at the top of later pages; -1: none
    qsizetype last_with_text = -1;
};

// Walks the printed lines onto pages `page_height` high, calling `place(line, row, page, y)` for
// each (line -1: the heading repeated at the top of a page); returns the number of pages up to
// the last line with text.
template <class Place>
int Paginate(const Lines& lines, double page_height, Place&& place) {
    const double h = lines.height;
    const int heading_rows = lines.heading >= 0 ? lines.rows[lines.heading] : 0;
    int page = 0;
    int pages = 0;
    double y = 0;
    for (qsizetype line = 0; line < static_cast<qsizetype>(lines.rows.size()); ++line) {
        const int rows = lines.rows[line];
        const bool repeats =
            lines.heading >= 0 && line > lines.heading && line <= lines.last_with_text;
        // A line that fits on one page is never split by a page break.
        const bool whole = rows * h <= page_height - (repeats ? heading_rows * h : 0.0) + kSlack;
        for (int row = 0; row < rows; ++row) {
            if (y > kSlack && y + (row == 0 && whole ? rows * h : h) > page_height + kSlack) {
                ++page;
                y = 0;
                for (int r = 0; repeats && r < heading_rows; ++r, y += h) {
                    place(qsizetype{-1}, r, page, y);
                }
            }
            place(line, row, page, y);
            if (line <= lines.last_with_text) pages = page + 1;
            y += h;
        }
    }
    return pages;
}

// Qt scales a lone layout's TAB positions by the device's resolution over the screen's; what it
// makes of one unit, measured.
double TabScale(const QFont& font, QPaintDevice* device) {
    QTextLayout probe(QStringLiteral("\tx"), font, device);
    QTextOption option;
    option.setTabArray({1000.0});
    probe.setTextOption(option);
    probe.beginLayout();
    QTextLine line = probe.createLine();
    line.setLineWidth(1e9);
    probe.endLayout();
    return line.cursorToX(1) / 1000.0;
}

}  // namespace

RosterPages::RosterPages(QPagedPaintDevice& device, PrintStep step, CountedBuffer* document)
    : device_(device),
      step_(step ? std::move(step) : [](std::string_view, std::initializer_list<qint64>) {}),
      document_(document) {}

RosterPages::~RosterPages() {
    if (painter_.isActive()) EndDocument();
}

void RosterPages::SetUnitCentimetres() { inches_per_unit_ = 1.0 / kCentimetresPerInch; }

void RosterPages::SetFontSize(double points) { font_points_ = points; }

void RosterPages::SetLeftCoordinate(double left) { left_inches_ = left * inches_per_unit_; }

void RosterPages::PrintItem(std::string_view text) {
    if (!painter_.isActive() && !painter_.begin(&device_)) {
        failed_ = true;
        return;
    }
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
    lines_ += QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).split(kLineBreak);
}

void RosterPages::EndDocument() {
    if (painter_.isActive()) {
        Paint();
        End();
    }
    lines_.clear();
}

void RosterPages::End() {
    if (document_ == nullptr) {
        if (!painter_.end()) failed_ = true;
        return;
    }
    // The painter's end writes out what is left of the document (the last page, the fonts, the
    // index) in one call: its bytes are the only sign of it.
    qint64 told = document_->size();
    step_(print_line::kWritten, {told, 0});
    document_->SetOnWrite([this, &told](qint64 size) {
        if (size - told < kBytesPerStep) return;
        told = size;
        step_(print_line::kWritten, {size, 0});
    });
    const bool ended = painter_.end();
    document_->SetOnWrite({});
    if (!ended) {
        failed_ = true;
        return;
    }
    step_(print_line::kWritten, {document_->size(), document_->size()});
}

void RosterPages::Paint() {
    const PrintStep& step = step_;
    QPaintDevice* device = &device_;
    const QRect printable = device_.pageLayout().paintRectPixels(device_.logicalDpiX());
    QFont font = painter_.font();
    if (font_points_ > 0) font.setPointSizeF(font_points_);
    painter_.setFont(font);
    const double origin = std::max(0.0, -left_inches_ * device_.logicalDpiX() - printable.left());
    const double width = printable.width() - origin;
    const QFontMetricsF metrics(font, device);
    const CellWidth advance = KeptCellWidths(metrics);

    // The TAB stops from the document's lines, then each line's printed lines.
    TabColumns columns(advance, width, advance(kColumnGapText));
    const qint64 total = lines_.size();
    for (qsizetype first = 0; first < total; first += kLinesPerStep) {
        const auto begin = lines_.begin() + first;
        const auto end = begin + std::min<qsizetype>(kLinesPerStep, total - first);
        columns.Replace(first, 0, std::vector<QStringView>(begin, end));
        step(print_line::kColumns, {first + (end - begin), total});
    }
    const RosterLineRoom room{width, advance(kHangingIndentText), columns.Stops(),
                              advance(kTabIntervalText), advance};
    const double scale = TabScale(font, device);
    QList<qreal> stops;
    for (const double stop : room.stops) stops.append(stop / scale);
    QTextOption option;
    option.setTabArray(stops);
    option.setTabStopDistance(room.tab_interval / scale);
    option.setTextDirection(Qt::LeftToRight);
    const auto lay_out = [&](qsizetype line) {
        auto layout = std::make_unique<QTextLayout>(lines_[line], font, device);
        layout->setTextOption(option);
        LayOutRosterLine(*layout, lines_[line], 0, room);
        return layout;
    };
    Lines lines{{}, metrics.lineSpacing()};
    for (qsizetype line = 0; line < total; ++line) {
        lines.rows.push_back(std::max(1, lay_out(line)->lineCount()));
        if (!lines_[line].trimmed().isEmpty()) lines.last_with_text = line;
        // The last step is told once, after the loop.
        if ((line + 1) % kLinesPerStep == 0 && line + 1 < total) {
            step(print_line::kLayout, {line + 1, total});
        }
    }
    step(print_line::kLayout, {total, total});
    // The header row (without its line break), where a page has room for it and one more line.
    const std::string& header = RosterHeader();
    lines.heading = lines_.indexOf(
        QString::fromUtf8(header.data(), static_cast<qsizetype>(header.size())).chopped(2));
    if (lines.heading >= 0 && printable.height() < (lines.rows[lines.heading] + 1) * lines.height) {
        lines.heading = -1;
    }

    // Two lines are kept free for the page numbers of a document of several pages.
    double page_height = printable.height();
    const auto nowhere = [](qsizetype, int, int, double) {};
    int pages = Paginate(lines, page_height, nowhere);
    if (pages > 1) {
        page_height -= 2 * lines.height;
        pages = Paginate(lines, page_height, nowhere);
    }
    step(print_line::kPage, {0, pages});

    // Ends page `page`: its number, centred between the origin and the right edge.
    const auto end_page = [&](int page) {
        if (pages > 1) {
            const QString number = QStringLiteral("%1/%2").arg(page + 1).arg(pages);
            const double x = origin + std::max(0.0, (width - advance(number)) / 2);
            painter_.drawText(QPointF(x, printable.height() - metrics.descent()), number);
        }
        step(print_line::kPage, {page + 1, pages});
    };
    int painted = 0;  // the page being painted
    std::unique_ptr<QTextLayout> layout;
    std::unique_ptr<QTextLayout> heading_layout;
    Paginate(lines, page_height, [&](qsizetype line, int row, int page, double y) {
        if (failed_ || page >= pages) return;
        if (line < 0 && heading_layout == nullptr) {
            heading_layout = lay_out(lines.heading);
        } else if (line >= 0 && row == 0) {
            layout = lay_out(line);
        }
        for (; painted < page; ++painted) {
            end_page(painted);
            if (!device_.newPage()) {
                failed_ = true;
                return;
            }
        }
        const QTextLayout& from = line < 0 ? *heading_layout : *layout;
        if (row >= from.lineCount()) return;
        const QTextLine text_line = from.lineAt(row);
        text_line.draw(&painter_, QPointF(origin, y - text_line.y()));
    });
    if (!failed_ && pages > 0) end_page(painted);
}

}  // namespace png::app
