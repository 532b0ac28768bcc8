// The TAB columns of tab-separated lines, kept line by line.
#include "app/columns/TabColumns.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <memory>
#include <utility>

namespace png::app {

namespace {

// Cells wider than this share of the line set no TAB column.
constexpr double kWidestColumnShare = 0.25;

// The store of widths is emptied when it holds this many, which bounds it however varied the
// text; texts longer than the longest kept are measured each time (they seldom repeat).
constexpr qsizetype kKeptWidths = 4096;
constexpr qsizetype kLongestKept = 64;

}  // namespace

CellWidth KeptCellWidths(const QFontMetricsF& metrics) {
    auto widths = std::make_shared<QHash<QString, double>>();
    return [metrics, widths](QStringView cell) {
        if (cell.size() > kLongestKept) return metrics.horizontalAdvance(cell.toString());
        QString text = cell.toString();
        if (const auto kept = widths->constFind(text); kept != widths->cend()) return *kept;
        if (widths->size() >= kKeptWidths) widths->clear();
        const double width = metrics.horizontalAdvance(text);
        widths->insert(std::move(text), width);
        return width;
    };
}

TabColumns::TabColumns(CellWidth width, double line_width, double column_gap)
    : width_(std::move(width)),
      widest_cell_(kWidestColumnShare * line_width),
      column_gap_(column_gap) {}

void TabColumns::Replace(qsizetype first, qsizetype count, const std::vector<QStringView>& lines) {
    first = std::clamp<qsizetype>(first, 0, lineCount());
    count = std::clamp<qsizetype>(count, 0, lineCount() - first);
    for (qsizetype i = first; i < first + count; ++i) Count(lines_[i], -1);
    std::vector<std::vector<double>> measured;
    measured.reserve(lines.size());
    for (QStringView line : lines) {
        measured.push_back(Measure(line));
        Count(measured.back(), +1);
    }
    const auto begin = lines_.begin() + first;
    const auto end = begin + count;
    // Most edits replace as many lines as they bring.
    const qsizetype common = std::min<qsizetype>(count, static_cast<qsizetype>(measured.size()));
    std::move(measured.begin(), measured.begin() + common, begin);
    if (common < count) {
        lines_.erase(begin + common, end);
    } else {
        lines_.insert(end, std::make_move_iterator(measured.begin() + common),
                      std::make_move_iterator(measured.end()));
    }
}

std::vector<double> TabColumns::Stops() const {
    // Columns at the end that no line sets any more make no stop.
    std::size_t count = columns_.size();
    while (count > 0 && columns_[count - 1].empty()) --count;
    std::vector<double> stops;
    stops.reserve(count);
    double stop = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const auto& widths = columns_[k];
        stop += (widths.empty() ? 0.0 : widths.rbegin()->first) + column_gap_;
        stops.push_back(stop);
    }
    return stops;
}

std::vector<double> TabColumns::Measure(QStringView line) const {
    std::vector<double> cells;
    qsizetype begin = 0;
    for (qsizetype tab = line.indexOf(u'\t'); tab >= 0; tab = line.indexOf(u'\t', begin)) {
        cells.push_back(width_(line.sliced(begin, tab - begin)));
        begin = tab + 1;
    }
    return cells;
}

void TabColumns::Count(const std::vector<double>& cells, int step) {
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (cells[k] > widest_cell_) continue;
        if (columns_.size() <= k) columns_.resize(k + 1);
        auto& widths = columns_[k];
        const auto at = widths.try_emplace(cells[k], 0).first;
        at->second += step;
        if (at->second == 0) widths.erase(at);
    }
}

}  // namespace png::app
