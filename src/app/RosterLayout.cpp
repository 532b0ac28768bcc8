// The roster box's line layout, with a hanging indent for the continuation of a long line.
#include "app/RosterLayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

#include "app/columns/RosterLine.h"

namespace png::app {

RosterLayout::RosterLayout(QTextDocument* document)
    : QPlainTextDocumentLayout(document), size_notice_(new SizeNotice(this)) {
    connect(size_notice_, &SizeNotice::changed, this, &RosterLayout::documentSizeChanged);
}

void RosterLayout::SetHangingIndent(qreal indent) {
    if (indent == indent_) return;
    indent_ = indent;
    // Every block is laid out again.
    QTextDocument* document = this->document();
    document->markContentsDirty(0, document->characterCount());
}

QRectF RosterLayout::blockBoundingRect(const QTextBlock& block) const {
    // The plain layout lays a block out here, and also where this class cannot step in; either
    // way the block is laid out again with the indent before it is measured or drawn.
    const QRectF plain = QPlainTextDocumentLayout::blockBoundingRect(block);
    if (!block.isValid() || !NeedsIndent(block)) return plain;
    LayOutIndented(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

qreal RosterLayout::ContinuationIndent(const QTextLayout& layout) const {
    return png::app::ContinuationIndent(indent_, layout.lineAt(0).width());
}

bool RosterLayout::NeedsIndent(const QTextBlock& block) const {
    const QTextLayout* layout = block.layout();
    if (layout == nullptr || layout->lineCount() < 2) return false;
    const qreal indented = document()->documentMargin() + ContinuationIndent(*layout);
    return std::abs(layout->lineAt(1).x() - indented) > 1e-6;
}

void RosterLayout::LayOutIndented(const QTextBlock& block) const {
    // As the plain layout does, by the one rule of roster lines on screen and on paper.
    QTextDocument* document = this->document();
    QTextLayout* layout = block.layout();
    LayOutRosterLine(*layout, document->documentMargin(), layout->lineAt(0).width(), indent_);

    const int lines_before = document->lineCount();
    QTextBlock(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    if (document->lineCount() != lines_before) emit size_notice_->changed(documentSize());
}

}  // namespace png::app
