// The roster box's line layout, with a hanging indent for the continuation of a long line.
#pragma once

#include <QPlainTextDocumentLayout>

#include "app/columns/RosterLine.h"

class QTextBlock;
class QTextDocument;

namespace png::app {

// The size change of a document laid out where its layout is only read: a signal of its own,
// which the layout relays as its documentSizeChanged.
class SizeNotice : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
  signals:
    void changed(const QSizeF& size);
};

// Lays out the lines of a plain-text document as QPlainTextDocumentLayout does, except that a line
// too long for the width breaks by the rule of roster lines (RosterLine.h): between its cells, and
// its continuations start a hanging indent in from the left, so that they can never be taken for
// lines of their own. The first line of each line keeps the whole width, so its TAB stops stay
// where they are. The TAB stops and the font are the document's defaults.
class RosterLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
  public:
    explicit RosterLayout(QTextDocument* document);

    // The indent of every continuation line, in pixels. A change lays out every line again.
    void SetHangingIndent(qreal indent);
    qreal hangingIndent() const { return indent_; }

    // Lays the block out first where it is not laid out with the indent yet. The lines of a
    // block are the document's, laid out on first sight, as the plain layout does here too.
    QRectF blockBoundingRect(const QTextBlock& block) const override;

  private:
    // Lines `width` wide, with the document's TAB stops and font.
    RosterLineRoom Room(qreal width) const;
    // Whether the plain layout has just laid the block out over several lines (every one at the
    // margin); not where there is no indent, as then the two cannot be told apart.
    bool NeedsIndent(const QTextBlock& block) const;
    void LayOutIndented(const QTextBlock& block) const;

    qreal indent_ = 0;
    SizeNotice* size_notice_;  // owned by this layout
};

}  // namespace png::app
