// Placing printed text on pages: line breaks, TAB stops, wrapping of wide lines, page breaks.
//
// The rules, chosen so that the roster reads well on paper:
// - Line breaks: CR LF, a lone LF and a lone CR each end a line; every item ends its last line,
//   so an item with n breaks takes n + 1 lines (the item CR LF leaves two empty lines).
// - TAB stops are computed from the item itself with the rule of TabColumns.h (the one the
//   roster box on screen uses), so that the header and the rows line up in columns whatever the
//   font. Cells wider than a quarter of the line width (text typed by hand) set no column, so
//   that they cannot push every row off the page. A TAB advances to the first stop at least one
//   gap to the right of the text before it; past the computed columns the stops follow at a
//   fixed interval.
// - A line wider than the page wraps: the words that do not fit continue on the next line, indented
//   by the width of four digits so that a continuation can never be taken for a row of its own,
//   keeping their distances (and so their TAB columns) to one another; a word wider than the rest
//   of a line is cut between characters. Nothing is lost.
// - Pages: a line that does not fit below the previous one starts a new page at its top; the
//   empty lines at the end of a document never make a page of their own.
// - Heading: an item whose first line is the roster's header row repeats that line (in the same
//   columns) at the top of every later page that a line with text of the item reaches, where
//   the page has room for it and one more line.
// - Page numbers: a document of more than one page keeps room at the foot of every page for its
//   number ("1/3"); a document that fits one page keeps the whole page for its lines.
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
    double foot_room = 0;     // kept free at the foot of each page of a multi-page document
    double wrap_indent = 0;   // from the origin to the start of a wrapped line's continuation
};

// Called now and then while a long text is laid out, so that a caller can show that it is busy.
using LayoutBeat = std::function<void()>;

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
    bool heading = false;  // a repeat of the item's heading at the top of a later page
};

// One item of a document, with the measures of the font it is printed in.
struct PrintItemText {
    QString text;
    TextWidth width;
    PrintGeometry geometry;
};

// The lines of a whole document, item by item, and its number of pages (those up to the last
// line with text; 0 when no line has text).
struct PrintDocumentLayout {
    std::vector<std::vector<PrintLine>> items;
    int page_count = 0;
};

// Splits a text into its lines at CR LF, lone LF and lone CR. An empty text is one empty line.
QStringList SplitPrintLines(QStringView text);

// The TAB stops (from the origin, increasing) that the lines' columns need; see above. Calls
// `beat` (when given) once every few hundred lines measured.
std::vector<double> ColumnStops(const QStringList& lines, const TextWidth& width,
                                const PrintGeometry& geometry, const LayoutBeat& beat = {});

// Lays out one print item from `cursor` on and moves `cursor` below its last line. When the
// item's first line is exactly `heading` (not empty), later pages repeat it; see above. Calls
// `beat` (when given) once every few hundred text lines.
std::vector<PrintLine> LayOutPrintItem(QStringView text, const TextWidth& width,
                                       const PrintGeometry& geometry, PrintCursor& cursor,
                                       QStringView heading = {}, const LayoutBeat& beat = {});

// Lays out the items of one document from the top of its first page. When they take more than
// one page, they are laid out again with each page shortened by its `foot_room`. Calls `beat` as
// LayOutPrintItem() does.
PrintDocumentLayout LayOutPrintDocument(const std::vector<PrintItemText>& items,
                                        QStringView heading, const LayoutBeat& beat = {});

}  // namespace png::app
