// Placing printed text on pages: line breaks, TAB stops, wrapping of wide lines, page breaks.
#include "app/printing/PrintLayout.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/columns/TabColumns.h"

namespace png::app {

namespace {

// How many text lines are laid out between two calls of the caller's beat.
constexpr qsizetype kLinesPerBeat = 512;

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
        if (x + word.width > geometry_.line_width + kSlack &&
            !(line_empty && x <= LineStart() + kSlack)) {
            if (!line_empty) StartLine();
            shift_ = word.x - LineStart();
            x = LineStart();
        }
        if (x + word.width <= geometry_.line_width + kSlack) {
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
                shift_ = x - LineStart();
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

    // Where text starts on the current printed line: the origin on the line's first, the hanging
    // indent on each continuation.
    double LineStart() const { return lines_.size() > 1 ? geometry_.wrap_indent : 0.0; }

    const QList<QStringView>& cells_;
    const TextWidth& width_;
    const PrintGeometry& geometry_;
    std::vector<std::vector<PrintFragment>> lines_;
    double shift_ = 0;  // where, on the unwrapped line, the current printed line's origin falls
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
                                const PrintGeometry& geometry, const LayoutBeat& beat) {
    TabColumns columns([&width](QStringView cell) { return CellAdvance(cell, width); },
                       geometry.line_width, geometry.column_gap);
    // Measured a few hundred lines at a time, with a beat after each.
    for (qsizetype first = 0; first < lines.size(); first += kLinesPerBeat) {
        const auto begin = lines.begin() + first;
        const auto end = lines.begin() + std::min(first + kLinesPerBeat, lines.size());
        columns.Replace(first, 0, std::vector<QStringView>(begin, end));
        if (beat) beat();
    }
    return columns.Stops();
}

std::vector<PrintLine> LayOutPrintItem(QStringView text, const TextWidth& width,
                                       const PrintGeometry& geometry, PrintCursor& cursor,
                                       QStringView heading, const LayoutBeat& beat) {
    const QStringList lines = SplitPrintLines(text);
    const std::vector<double> stops = ColumnStops(lines, width, geometry, beat);

    std::vector<std::vector<PrintFragment>> heading_lines;
    if (!heading.isEmpty() && lines.front() == heading) {
        heading_lines = LayOutLine(lines.front(), stops, width, geometry);
        // A heading that leaves no room for a line below it is not repeated.
        const double room =
            geometry.page_height - geometry.line_height * static_cast<double>(heading_lines.size());
        if (room < geometry.line_height - kSlack) heading_lines.clear();
    }
    // A page reached only by empty lines gets no heading: past the last line with text, none
    // of the item's lines is printed.
    qsizetype last_with_text = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].trimmed().isEmpty()) last_with_text = i;
    }

    std::vector<PrintLine> printed;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (beat && i % kLinesPerBeat == kLinesPerBeat - 1) beat();
        for (auto& fragments : LayOutLine(lines[i], stops, width, geometry)) {
            // The first line of a page always stays, however little room the page has.
            if (cursor.y > kSlack &&
                cursor.y + geometry.line_height > geometry.page_height + kSlack) {
                ++cursor.page;
                cursor.y = 0;
                if (i > 0 && i <= last_with_text) {
                    for (const auto& repeat : heading_lines) {
                        printed.push_back({cursor.page, cursor.y, repeat, true});
                        cursor.y += geometry.line_height;
                    }
                }
            }
            printed.push_back({cursor.page, cursor.y, std::move(fragments)});
            cursor.y += geometry.line_height;
        }
    }
    return printed;
}

PrintDocumentLayout LayOutPrintDocument(const std::vector<PrintItemText>& items,
                                        QStringView heading, const LayoutBeat& beat) {
    const auto lay_out = [&](bool numbered) {
        PrintDocumentLayout document;
        PrintCursor cursor;
        for (const PrintItemText& item : items) {
            PrintGeometry geometry = item.geometry;
            if (numbered) geometry.page_height -= geometry.foot_room;
            document.items.push_back(
                LayOutPrintItem(item.text, item.width, geometry, cursor, heading, beat));
            for (const PrintLine& line : document.items.back()) {
                if (!line.fragments.empty()) {
                    document.page_count = std::max(document.page_count, line.page + 1);
                }
            }
        }
        return document;
    };
    PrintDocumentLayout document = lay_out(false);
    if (document.page_count > 1) document = lay_out(true);
    return document;
}

}  // namespace png::app
