// How one roster line breaks into printed lines: one rule for the roster box on screen and for
// the printout, on Qt's own text layout.
#pragma once

#include <QtGlobal>

class QTextLayout;

namespace png::app {

// The hanging indent of a continuation line: `indent`, but at most half of `width`, so that a box
// too narrow for the indent still shows half of each continuation.
qreal ContinuationIndent(qreal indent, qreal width);

// Lays `layout` out (its text, font and option set: the TAB stops of TabColumns.h, wrapping) as a
// roster line from `left`: the first printed line takes the whole `width`, so its TAB stops stay
// where they are; each continuation starts ContinuationIndent() further in, so that it can never
// be taken for a line of its own, and its words keep their TAB columns. Returns the height taken.
qreal LayOutRosterLine(QTextLayout& layout, qreal left, qreal width, qreal indent);

}  // namespace png::app
