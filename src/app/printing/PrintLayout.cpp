// Placing printed text on pages: line breaks, TAB stops, wrapping of wide lines, page breaks.
#include "app/printing/PrintLayout.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <utility>

namespace png::app {

namespace {

// Cells wider than this share of the line set no TAB column.
constexpr double kWidestColumnShare = 0.25;
// Room for rounding in sums of widths; far below a device pixel.
constexpr double kSlack = 1e-6;

// A word (a run of characters other than blanks) of a line, where it stands before wrapping.
struct Word {
    int cell;
    qsizetype begin;  // within its cell
    qsizetype end;
    double x;
    double width;
};

// Calls `visit(begin, end, blank)` for each run of blanks and of other characters in `cell`.
template <class Visit>
void ForEachRun(QStringView cell, Visit visit) {
    qsizetype begin = 0;
    while (begin < cell.size()) {
        const bool blank = cell[begin] == u' ';
        qsizetype end = begin + 1;
        while (end < cell.size() && (cell[end] == u' ') == blank) ++end;
        visit(begin, end, blank);
        begin = end;
    }
}

// How far a cell moves the pen: the sum of its runs, exactly as the layout advances over it.
double CellAdvance(QStringView cell, const TextWidth& width) {
    double advance = 0;
    ForEachRun(cell, [&](qsizetype begin, qsizetype end, bool) {
        advance += width(cell.sliced(begin, end - begin).toString());
    });
    return advance;
}

// The first TAB stop at least one gap to the right of `pen`.
double NextStop(double pen, const std::vector<double>& stops, const PrintGeometry& geometry) {
    const double target = pen + geometry.column_gap;
    for (double stop : stops) {
        if (stop >= target - kSlack) return stop;
    }
    const double last = stops.empty() ? 0.0 : stops.back();
    const double interval = std::max(geometry.tab_interval, kSlack);
    const double steps = std::max(1.0, std::ceil((target - last) / interval - kSlack));
    return last + steps * interval;
}

// Builds the printed lines of one text line, wrapping it where it is wider than the line.
class LineBreaker {
public:
    LineBreaker(const QList<QStringView>& cells, const TextWidth& width,
                const PrintGeometry& geometry)
        : cells_(cells), width_(width), geometry_(geometry), lines_(1) {}

    void Place(const Word& word) {
        double x = word.x - shift_;
        const bool line_empty = lines_.back().empty();
        if (x + word.width > geometry_.line_width + kSlack && !(line_empty && x <= kSlack)) {
            if (!line_empty) StartLine();
            shift_ = word.x;
            x = 0;
        }
        if (word.width <= geometry_.line_width + kSlack) {
            Append(word.cell, word.begin, word.end, x);
            return;
        }
        CutBetweenCharacters(word);
    }

    std::vector<std::vector<PrintFragment>> Take() { return std::move(lines_); }

private:
    // A word wider than the whole line, from the start of a line: as many characters on each
    // line as fit, at least one.
    void CutBetweenCharacters(const Word& word) {
        const QString text = cells_[word.cell].sliced(word.begin, word.end - word.begin).toString();
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        qsizetype from = 0;
        double x = word.x;
        while (from < text.size()) {
            double used = 0;
            qsizetype to = from;
            graphemes.setPosition(from);
            for (qsizetype next = graphemes.toNextBoundary(); next > 0;
                 next = graphemes.toNextBoundary()) {
                const double advance = width_(text.sliced(to, next - to));
                if (to > from && (x - shift_) + used + advance > geometry_.line_width + kSlack) {
                    break;
                }
                used += advance;
                to = next;
            }
            Append(word.cell, word.begin + from, word.begin + to, x - shift_);
            x += used;
            from = to;
            if (from < text.size()) {
                StartLine();
                shift_ = x;
            }
        }
    }

    // Adds the cell's text [begin, end) at `x`, joined to the previous run of the same cell.
    void Append(int cell, qsizetype begin, qsizetype end, double x) {
        auto& line = lines_.back();
        if (!line.empty() && last_cell_ == cell) {
            line.back().text = cells_[cell].sliced(last_begin_, end - last_begin_).toString();
            return;
        }
        line.push_back({x, cells_[cell].sliced(begin, end - begin).toString()});
        last_cell_ = cell;
        last_begin_ = begin;
    }

    void StartLine() {
        lines_.emplace_back();
        last_cell_ = -1;
    }

    const QList<QStringView>& cells_;
    const TextWidth& width_;
    const PrintGeometry& geometry_;
    std::vector<std::vector<PrintFragment>> lines_;
    double shift_ = 0;  // where, on the unwrapped line, the current printed line starts
    int last_cell_ = -1;
    qsizetype last_begin_ = 0;
};

std::vector<std::vector<PrintFragment>> LayOutLine(QStringView line,
                                                   const std::vector<double>& stops,
                                                   const TextWidth& width,
                                                   const PrintGeometry& geometry) {
    const QList<QStringView> cells = line.split(u'\t');
    std::vector<Word> words;
    double pen = 0;
    for (int cell = 0; cell < cells.size(); ++cell) {
        if (cell > 0) pen = NextStop(pen, stops, geometry);
        ForEachRun(cells[cell], [&](qsizetype begin, qsizetype end, bool blank) {
            const double advance = width(cells[cell].sliced(begin, end - begin).toString());
            if (!blank) words.push_back({cell, begin, end, pen, advance});
            pen += advance;
        });
    }
    LineBreaker breaker(cells, width, geometry);
    for (const Word& word : words) breaker.Place(word);
    return breaker.Take();
}

}  // namespace

QStringList SplitPrintLines(QStringView text) {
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

std::vector<double> ColumnStops(const QStringList& lines, const TextWidth& width,
                                const PrintGeometry& geometry) {
    const double widest = kWidestColumnShare * geometry.line_width;
    std::vector<double> column_widths;
    for (const QString& line : lines) {
        const QList<QStringView> cells = QStringView(line).split(u'\t');
        // The last cell of a line is followed by no TAB and so sets no column.
        for (qsizetype k = 0; k + 1 < cells.size(); ++k) {
            const double advance = CellAdvance(cells[k], width);
            if (advance > widest) continue;
            if (column_widths.size() <= static_cast<std::size_t>(k)) column_widths.resize(k + 1);
            column_widths[k] = std::max(column_widths[k], advance);
        }
    }
    std::vector<double> stops;
    double stop = 0;
    for (double column_width : column_widths) {
        stop += column_width + geometry.column_gap;
        stops.push_back(stop);
    }
    return stops;
}

std::vector<PrintLine> LayOutPrintItem(QStringView text, const TextWidth& width,
                                       const PrintGeometry& geometry, PrintCursor& cursor) {
    const QStringList lines = SplitPrintLines(text);
    const std::vector<double> stops = ColumnStops(lines, width, geometry);
    std::vector<PrintLine> printed;
    for (const QString& line : lines) {
        for (auto& fragments : LayOutLine(line, stops, width, geometry)) {
            // The first line of a page always stays, however little room the page has.
            if (cursor.y > kSlack &&
                cursor.y + geometry.line_height > geometry.page_height + kSlack) {
                ++cursor.page;
                cursor.y = 0;
            }
            printed.push_back({cursor.page, cursor.y, std::move(fragments)});
            cursor.y += geometry.line_height;
        }
    }
    return printed;
}

}  // namespace png::app
