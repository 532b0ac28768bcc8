// How one roster line breaks into printed lines, on screen and on paper.
#include "app/columns/RosterLine.h"

#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace png::app {

qreal ContinuationIndent(qreal indent, qreal width) { return std::min(indent, width / 2); }

qreal LayOutRosterLine(QTextLayout& layout, qreal left, qreal width, qreal indent) {
    const qreal shift = ContinuationIndent(indent, width);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const qreal x = line.lineNumber() == 0 ? 0 : shift;
        line.setLeadingIncluded(true);
        line.setLineWidth(width - x);
        line.setPosition(QPointF(left + x, height));
        height += line.height();
        if (line.leading() < 0) height += std::ceil(line.leading());
    }
    layout.endLayout();
    return height;
}

}  // namespace png::app
