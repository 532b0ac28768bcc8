// The printer operations carried out on a paged device, laid out by Qt's own text layout.
#include "app/printing/program/RosterPages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <memory>
#include <utility>

#include "app/columns/RosterLine.h"
#include "app/columns/TabColumns.h"
#include "roster/Roster.h"

namespace png::app {

namespace {

constexpr double kCentimetresPerInch = 2.54;
constexpr double kPointsPerInch = 72.0;
// How many text lines are laid out between two steps told.
constexpr int kLinesPerStep = 512;
// Room for rounding in sums of heights; far below a device pixel.
constexpr double kSlack = 1e-6;

QStringList SplitLines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.append(text.sliced(start, i - start).toString());
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    lines.append(text.sliced(start).toString());
    return lines;
}

// One item's lines and how they are laid out: `rows[i]` printed lines for text line i.
struct Block {
    QStringList lines;
    QFont font;
    QTextOption option;
    double origin = 0;
    double width = 0;  // from the origin to the right edge of the printable area
    double line_height = 0;
    double indent = 0;
    std::vector<int> rows;
    int heading_rows = 0;  // printed lines of the heading repeated on later pages; 0: none
    qsizetype last_with_text = -1;
};

// Walks the blocks' printed lines onto pages `page_height` high, calling `place(block, line, row,
// page, y)` for each (line -1: the block's heading repeated at the top of a page); returns the
// number of pages up to the last line with text.
template <class Place>
int Paginate(const std::vector<Block>& blocks, double page_height, Place&& place) {
    int page = 0;
    double y = 0;
    int pages = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const Block& block = blocks[b];
        const double h = block.line_height;
        for (qsizetype line = 0; line < block.lines.size(); ++line) {
            const int rows = block.rows[static_cast<std::size_t>(line)];
            const bool repeats = line > 0 && line <= block.last_with_text;
            const double heading = repeats ? block.heading_rows * h : 0.0;
            // A line that fits on one page is never split by a page break.
            const bool whole = rows * h <= page_height - heading + kSlack;
            for (int row = 0; row < rows; ++row) {
                const double need = row == 0 && whole ? rows * h : h;
                if (y > kSlack && y + need > page_height + kSlack) {
                    ++page;
                    y = 0;
                    for (int r = 0; repeats && r < block.heading_rows; ++r, y += h) {
                        place(b, qsizetype{-1}, r, page, y);
                    }
                }
                place(b, line, row, page, y);
                if (line <= block.last_with_text) pages = page + 1;
                y += h;
            }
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

RosterPages::RosterPages(QPagedPaintDevice& device, Step step)
    : device_(device), step_(std::move(step)) {}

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
    QFont font = painter_.font();
    if (font_points_ > 0) font.setPointSizeF(font_points_);
    const double from_paper = -left_inches_ * device_.logicalDpiX();
    const double printable_left =
        device_.pageLayout().paintRectPixels(device_.logicalDpiX()).left();
    items_.push_back({QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), font,
                      std::max(0.0, from_paper - printable_left)});
}

void RosterPages::EndDocument() {
    if (painter_.isActive()) {
        Paint();
        if (!painter_.end()) failed_ = true;
    }
    items_.clear();
}

void RosterPages::Paint() {
    const std::string& header = RosterHeader();
    // The header row without its line break.
    const QString heading =
        QString::fromUtf8(header.data(), static_cast<qsizetype>(header.size())).chopped(2);
    const QRect printable = device_.pageLayout().paintRectPixels(device_.logicalDpiX());

    // Every item's TAB stops from its own lines, then each line's printed lines.
    std::vector<Block> blocks;
    int total = 0;
    for (const Item& item : items_) {
        Block& block = blocks.emplace_back();
        block.lines = SplitLines(item.text);
        total += static_cast<int>(block.lines.size());
    }
    int done = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        Block& block = blocks[b];
        const QFontMetricsF metrics(items_[b].font, &device_);
        block.font = items_[b].font;
        block.origin = items_[b].origin;
        block.width = printable.width() - block.origin;
        block.line_height = metrics.lineSpacing();
        block.indent = metrics.horizontalAdvance(QString::fromUtf16(kHangingIndentText));
        TabColumns columns(
            [&metrics](QStringView cell) { return metrics.horizontalAdvance(cell.toString()); },
            block.width, metrics.horizontalAdvance(QStringLiteral("00")));
        columns.Replace(0, 0, std::vector<QStringView>(block.lines.begin(), block.lines.end()));
        const double scale = TabScale(block.font, &device_);
        QList<qreal> stops;
        for (const double stop : columns.Stops()) stops.append(stop / scale);
        block.option.setTabArray(stops);
        block.option.setTabStopDistance(metrics.horizontalAdvance(QStringLiteral("00000000")) /
                                        scale);
        block.option.setTextDirection(Qt::LeftToRight);
        block.option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        for (const QString& line : block.lines) {
            QTextLayout layout(line, block.font, &device_);
            layout.setTextOption(block.option);
            LayOutRosterLine(layout, 0, block.width, block.indent);
            block.rows.push_back(std::max(1, layout.lineCount()));
            if (!line.trimmed().isEmpty()) block.last_with_text = block.rows.size() - 1;
            if (step_ && ++done % kLinesPerStep == 0) step_("layout", done, total);
        }
        if (!heading.isEmpty() && block.lines.front() == heading &&
            printable.height() >= (block.rows.front() + 1) * block.line_height) {
            block.heading_rows = block.rows.front();
        }
    }
    if (step_) step_("layout", total, total);

    double page_height = printable.height();
    const auto nowhere = [](std::size_t, qsizetype, int, int, double) {};
    int pages = Paginate(blocks, page_height, nowhere);
    if (pages > 1 && !blocks.empty()) {
        page_height -= 2 * blocks.back().line_height;
        pages = Paginate(blocks, page_height, nowhere);
    }
    if (step_) step_("pages", pages, pages);

    const auto page_number = [&](int page) {
        if (pages < 2) return;
        const Block& last = blocks.back();
        const QFontMetricsF metrics(last.font, &device_);
        const QString number = QStringLiteral("%1/%2").arg(page + 1).arg(pages);
        const double x =
            last.origin + std::max(0.0, (last.width - metrics.horizontalAdvance(number)) / 2);
        painter_.setFont(last.font);
        painter_.drawText(QPointF(x, printable.height() - metrics.descent()), number);
    };
    int painted = 0;  // the page being painted
    std::unique_ptr<QTextLayout> layout;
    std::unique_ptr<QTextLayout> heading_layout;
    std::size_t heading_of = blocks.size();
    Paginate(blocks, page_height, [&](std::size_t b, qsizetype line, int row, int page, double y) {
        if (failed_ || page >= pages) return;
        const Block& block = blocks[b];
        const auto lay_out = [&](qsizetype at) {
            auto made = std::make_unique<QTextLayout>(block.lines[at], block.font, &device_);
            made->setTextOption(block.option);
            LayOutRosterLine(*made, 0, block.width, block.indent);
            return made;
        };
        if (line < 0 && heading_of != b) {
            heading_layout = lay_out(0);
            heading_of = b;
        } else if (line >= 0 && row == 0) {
            layout = lay_out(line);
        }
        for (; painted < page; ++painted) {
            page_number(painted);
            if (step_) step_("page", painted + 1, pages);
            if (!device_.newPage()) {
                failed_ = true;
                return;
            }
        }
        const QTextLayout& from = line < 0 ? *heading_layout : *layout;
        if (row >= from.lineCount()) return;
        const QTextLine text_line = from.lineAt(row);
        painter_.setFont(block.font);
        text_line.draw(&painter_, QPointF(block.origin, y - text_line.y()));
    });
    if (failed_ || pages == 0) return;
    page_number(painted);
    if (step_) step_("page", painted + 1, pages);
}

}  // namespace png::app
