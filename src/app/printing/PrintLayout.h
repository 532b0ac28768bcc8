// Placing printed text on pages: line breaks, TAB stops, wrapping of wide lines, page breaks.
//
// The rules, chosen so that the roster reads well on paper:
// - Line breaks: CR LF, a lone LF and a lone CR each end a line; every item ends its last line,
//   so an item with n breaks takes n + 1 lines (the item CR LF leaves two empty lines).
// - TAB stops are computed from the item itself, so that the header and the rows line up in
//   columns whatever the font: column k starts where the widest k-th cell (a text followed by a
//   TAB) of any line ends, plus a gap. Cells wider than a quarter of the line width (text typed by
//   hand) set no column, so that they cannot push every row off the page. A TAB advances to the
//   first stop at least one gap to the right of the text before it; past the computed columns
//   the stops follow at a fixed interval.
// - A line wider than the page wraps: the words that do not fit continue on the next line at the
//   origin, keeping their distances (and so their TAB columns) to one another; a word wider than
//   a whole line is cut between characters. Nothing is lost.
// - Pages: a line that does not fit below the previous one starts a new page at its top; the
//   empty lines at the end of a document never make a page of their own.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <vector>

namespace png::app {

// The advance of a text in the printing font, in the layout's length unit (device pixels).
using TextWidth = std::function<double(const QString&)>;

// The room that printed lines take, for one item.
struct PrintGeometry {
    double line_width = 0;    // from the origin to the right edge of the printable area
    double line_height = 0;   // from one line to the next
    double page_height = 0;   // of the printable area
    double column_gap = 0;    // least room between a cell and the next TAB column
    double tab_interval = 0;  // between the TAB stops past the computed columns
};

// Where the next line goes: its page (from 0) and its top on that page.
struct PrintCursor {
    int page = 0;
    double y = 0;
};

// A run of text on one line, `x` from the origin.
struct PrintFragment {
    double x = 0;
    QString text;
    bool operator==(const PrintFragment&) const = default;
};

// One printed line; an empty line has no fragments.
struct PrintLine {
    int page = 0;
    double y = 0;  // top of the line on its page
    std::vector<PrintFragment> fragments;
};

// Splits a text into its lines at CR LF, lone LF and lone CR. An empty text is one empty line.
QStringList SplitPrintLines(QStringView text);

// The TAB stops (from the origin, increasing) that the lines' columns need; see above.
std::vector<double> ColumnStops(const QStringList& lines, const TextWidth& width,
                                const PrintGeometry& geometry);

// Lays out one print item from `cursor` on and moves `cursor` below its last line.
std::vector<PrintLine> LayOutPrintItem(QStringView text, const TextWidth& width,
                                       const PrintGeometry& geometry, PrintCursor& cursor);

}  // namespace png::app
