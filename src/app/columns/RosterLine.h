// How one roster line breaks into printed lines: one rule for the roster box on screen and for
// the printout, carried out by Qt's own text layout.
#pragma once

#include <QStringView>
#include <QtGlobal>
#include <vector>

#include "app/columns/TabColumns.h"

class QTextLayout;

namespace png::app {

// The room that roster lines are laid out in, every length in the layout's own unit.
struct RosterLineRoom {
    double width = 0;   // from the start of a line to the right edge
    double indent = 0;  // the hanging indent asked for (see ContinuationIndent())
    // Where a TAB leads, measured from the start of each printed line as Qt measures them: to
    // the first of `stops` past the pen, and past the last of them to the next multiple of
    // `tab_interval`.
    std::vector<double> stops;
    double tab_interval = 0;
    CellWidth advance;  // the advance of a text in the roster's font
};

// The hanging indent of a continuation line: `indent`, but at most half of `width`, so that a box
// too narrow for the indent still shows half of each continuation.
qreal ContinuationIndent(qreal indent, qreal width);

// One printed line of a roster line: where its text starts, and how far its text reaches from
// the line's own start (its blanks and TABs at the end left out).
struct PrintedLine {
    qsizetype start = 0;
    double width = 0;
};

// The rule by which a roster line breaks, on screen and on paper. A roster line is cells
// separated by TABs. The first printed line takes the whole `room.width`; each continuation
// starts ContinuationIndent() further in and has that much less room.
// - A line breaks between cells: a cell that does not fit in what is left of a printed line
//   starts the next one, whole, unless nothing shows before it on its printed line.
// - A cell that does not fit where nothing shows before it (a cell wider than a whole line, a
//   long name) breaks inside itself: it fills the printed line up to the last blank that fits and
//   goes on after it; where no blank fits, wherever the room ends (between two characters as the
//   user sees them, at least one on each printed line).
// - The blanks and TABs at a break stay at the end of the line before it, unseen, as in any
//   wrapped text: a continuation starts with the first character that shows.
// - A cell with nothing that shows never starts a line.
// Returns the printed lines in order; the first starts at 0.
std::vector<PrintedLine> BreakRosterLine(QStringView line, const RosterLineRoom& room);

// Lays `layout` out (its font set, its TAB stops those of `room`) as BreakRosterLine() breaks its
// text, `text` (a document's block keeps its text away from its layout), each printed line drawn
// from `left`, continuations ContinuationIndent() further in. Changes the layout's wrap mode.
// Returns the height taken.
qreal LayOutRosterLine(QTextLayout& layout, QStringView text, qreal left,
                       const RosterLineRoom& room);

}  // namespace png::app
