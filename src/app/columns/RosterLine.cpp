// How one roster line breaks into printed lines, on screen and on paper.
#include "app/columns/RosterLine.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace png::app {

namespace {

// Room added to each printed line's width when Qt lays it out, so that Qt's own sums of advances,
// rounded otherwise than these, still take the whole printed line; far less than any character.
constexpr double kSlack = 0.25;

// A text longer than this is measured only as far as it fits.
constexpr qsizetype kLongText = 256;

// What Qt leaves unseen at the end of a line where it breaks: blanks, bar the no-break ones, and
// TABs.
bool IsBlank(QChar ch) { return ch.isSpace() && ch.decompositionTag() != QChar::NoBreak; }

// The rule of BreakRosterLine(), carried out over one line.
class LineBreaker {
  public:
    LineBreaker(QStringView text, const RosterLineRoom& room)
        : text_(text),
          room_(room),
          continuation_(room.width - ContinuationIndent(room.indent, room.width)),
          graphemes_(QTextBoundaryFinder::Grapheme, text) {}

    std::vector<PrintedLine> Run() {
        lines_.push_back({0, 0});
        limit_ = room_.width;
        const qsizetype size = text_.size();
        qsizetype at = 0;
        while (at < size) {
            qsizetype tab = text_.indexOf(u'\t', at);
            if (tab < 0) tab = size;
            // The cell (what is left of it) is [at, tab); what shows of it, [first, end).
            qsizetype first = at;
            while (first < tab && IsBlank(text_[first])) ++first;
            qsizetype end = tab;
            while (end > first && IsBlank(text_[end - 1])) --end;
            double advance = 0;
            if (first < end) {
                double shown = 0;
                if (!Fits(at, end, &shown)) {
                    // A cell that does not fit here starts the next printed line; one that has
                    // its printed line to itself and still does not fit breaks inside itself.
                    at = shows_ ? first : BreakInside(at, first, end);
                    StartLine(at);
                    continue;
                }
                lines_.back().width = x_ + shown;
                shows_ = true;
                advance = shown;
            }
            // The cell's blanks at its end, or a cell of blanks alone, take room unseen.
            if (end < tab || first == end) advance = Advance(at, tab);
            x_ += advance;
            if (tab == size) break;
            x_ = NextStop(x_);
            at = tab + 1;
        }
        return std::move(lines_);
    }

  private:
    double Advance(qsizetype from, qsizetype to) const {
        return to > from ? room_.advance(text_.sliced(from, to - from)) : 0.0;
    }

    // Whether [at, end) fits in what is left of the printed line; if so, `shown` is its advance.
    bool Fits(qsizetype at, qsizetype end, double* shown) {
        // A long text (a name typed without end) is measured no further than the room it may
        // take: once per printed line, not whole each time.
        if (end - at > kLongText && LongestFit(at, end, limit_ - x_) < end) return false;
        *shown = Advance(at, end);
        return x_ + *shown <= limit_;
    }

    // Where a TAB from `x` leads, as Qt places it.
    double NextStop(double x) const {
        for (const double stop : room_.stops) {
            if (stop > x) return stop;
        }
        if (room_.tab_interval <= 0) return x;
        return (std::floor(x / room_.tab_interval) + 1) * room_.tab_interval;
    }

    void StartLine(qsizetype at) {
        lines_.push_back({at, 0});
        limit_ = continuation_;
        x_ = 0;
        shows_ = false;
    }

    // Breaks the cell [at, end) that shows from `first` on, too wide for the room left on a
    // printed line where nothing shows yet; returns where the next printed line starts.
    qsizetype BreakInside(qsizetype at, qsizetype first, qsizetype end) {
        const qsizetype fit = LongestFit(at, end, limit_ - x_);
        // The last blank that the room takes, with something shown before it.
        for (qsizetype blank = std::min(fit, end - 1); blank > first; --blank) {
            if (!IsBlank(text_[blank])) continue;
            qsizetype run = blank;  // the run of blanks that `blank` is in
            while (IsBlank(text_[run - 1])) --run;
            lines_.back().width = x_ + Advance(at, run);
            qsizetype next = blank;
            while (IsBlank(text_[next])) ++next;
            return next;
        }
        qsizetype next = fit;
        if (next <= first) {
            graphemes_.setPosition(first);
            next = graphemes_.toNextBoundary();
            if (next < 0 || next > end) next = end;
        }
        lines_.back().width = x_ + Advance(at, next);
        return next;
    }

    // The end of the longest start of [at, end) that is at most `room` wide, between two
    // graphemes; `at` where none is. Widths grow with the text, so the search doubles its step
    // until the text is too wide, then halves it: a cell of any length costs a few measures of
    // about a line's length each.
    qsizetype LongestFit(qsizetype at, qsizetype end, double room) {
        qsizetype good = at;
        qsizetype bad = end + 1;
        for (qsizetype step = 1; good < end; step *= 2) {
            const qsizetype probe = std::min(at + step, end);
            if (Advance(at, probe) > room) {
                bad = probe;
                break;
            }
            good = probe;
        }
        if (good == end) return end;
        while (bad - good > 1) {
            const qsizetype middle = good + (bad - good) / 2;
            (Advance(at, middle) > room ? bad : good) = middle;
        }
        graphemes_.setPosition(good);
        if (good > at && !graphemes_.isAtBoundary())
            good = std::max(at, graphemes_.toPreviousBoundary());
        return good;
    }

    QStringView text_;
    const RosterLineRoom& room_;
    double continuation_;
    QTextBoundaryFinder graphemes_;
    std::vector<PrintedLine> lines_;
    double limit_ = 0;    // the room of the printed line being filled
    double x_ = 0;        // where the next cell starts on it
    bool shows_ = false;  // whether anything on it shows
};

}  // namespace

qreal ContinuationIndent(qreal indent, qreal width) { return std::min(indent, width / 2); }

std::vector<PrintedLine> BreakRosterLine(QStringView line, const RosterLineRoom& room) {
    return LineBreaker(line, room).Run();
}

qreal LayOutRosterLine(QTextLayout& layout, QStringView text, qreal left,
                       const RosterLineRoom& room) {
    const std::vector<PrintedLine> lines = BreakRosterLine(text, room);
    const qreal shift = ContinuationIndent(room.indent, room.width);
    // Qt fills a line up to its width, between any two characters, and leaves the blanks and
    // TABs after them at its end: a printed line's own width makes Qt end it where the rule does.
    QTextOption option = layout.textOption();
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);

    layout.beginLayout();
    qreal height = 0;
    std::size_t next = 0;  // the printed line expected next
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const qreal x = line.lineNumber() == 0 ? 0 : shift;
        qreal width = room.width - x;
        // Where Qt's measures went otherwise than the rule's, Qt fills the rest as it finds room.
        while (next < lines.size() && lines[next].start < line.textStart()) ++next;
        if (next < lines.size() && lines[next].start == line.textStart()) {
            const qreal reach = lines[next].width + kSlack;
            width = next + 1 < lines.size() ? reach : std::max(width, reach);
            ++next;
        }
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(left + x, height));
        height += line.height();
        if (line.leading() < 0) height += std::ceil(line.leading());
    }
    layout.endLayout();
    return height;
}

}  // namespace png::app
