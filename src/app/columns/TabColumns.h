// The TAB columns of tab-separated lines, one rule for the roster on screen and on paper.
//
// Column k starts where the widest k-th cell (a text followed by a TAB) of any line ends, plus a
// gap. Cells wider than a quarter of the line width (text typed by hand) set no column, so that
// one long cell cannot push every row to the right. The last cell of a line is followed by no TAB
// and sets no column. The widths are kept line by line, so that an edit of a few lines updates the
// stops without measuring the others again.
#pragma once

#include <QFontMetricsF>
#include <QStringView>
#include <functional>
#include <map>
#include <vector>

namespace png::app {

// The hanging indent of the continuation of a line too long for the width: the advance of this
// text in the roster's font, so that a continuation never starts where a row does.
inline constexpr char16_t kHangingIndentText[] = u"0000";

// The room added after the widest cell of a column: the advance of this text in the roster's font.
inline constexpr char16_t kColumnGapText[] = u"00";
// Past the columns that the text sets, a TAB stop at every advance of this text in the roster's
// font, on screen as on paper.
inline constexpr char16_t kTabIntervalText[] = u"00000000";

// The advance of one cell's text, in the caller's length unit.
using CellWidth = std::function<double(QStringView cell)>;

// The advance of a text in the font of `metrics`, in its device's pixels. Cells of a roster repeat
// a lot (levels, armour codes, figures), and shaping a text is the costly part of measuring it,
// so the widths of recent short texts are kept (by the returned function and its copies).
CellWidth KeptCellWidths(const QFontMetricsF& metrics);

class TabColumns {
  public:
    // `line_width`: the room from the origin to the right edge; `column_gap`: the room added
    // after the widest cell of a column.
    TabColumns(CellWidth width, double line_width, double column_gap);

    // Replaces the lines [first, first + count) by `lines` (an insertion when `count` is 0).
    // Out-of-range arguments are clamped to the lines held.
    void Replace(qsizetype first, qsizetype count, const std::vector<QStringView>& lines);
    qsizetype lineCount() const { return static_cast<qsizetype>(lines_.size()); }

    // The TAB stops (from the origin, increasing), one per column that some line sets.
    std::vector<double> Stops() const;

  private:
    // The widths of one line's cells that a TAB follows.
    std::vector<double> Measure(QStringView line) const;
    void Count(const std::vector<double>& cells, int step);

    CellWidth width_;
    double widest_cell_;
    double column_gap_;
    std::vector<std::vector<double>> lines_;
    // For each column, how many lines have a cell of each width that sets a column.
    std::vector<std::map<double, int>> columns_;
};

}  // namespace png::app
