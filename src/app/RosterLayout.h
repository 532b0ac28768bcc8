// The roster box's line layout, with a hanging indent for the continuation of a long line.
#pragma once

#include <QPlainTextDocumentLayout>

class QTextBlock;
class QTextLayout;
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

// Lays out the lines of a plain-text document as QPlainTextDocumentLayout does, except that the
// continuation of a line too long for the width starts a hanging indent in from the left, so that
// it can never be taken for a line of its own. The first line of each line keeps the whole width,
// so its TAB stops stay where they are.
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
    // The indent as applied to the block laid out in `layout`.
    qreal ContinuationIndent(const QTextLayout& layout) const;
    // Whether the block's continuation lines stand where the plain layout puts them.
    bool NeedsIndent(const QTextBlock& block) const;
    void LayOutIndented(const QTextBlock& block) const;

    qreal indent_ = 0;
    SizeNotice* size_notice_;  // owned by this layout
};

}  // namespace png::app
