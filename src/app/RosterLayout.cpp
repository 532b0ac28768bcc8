// The roster box's line layout, with a hanging indent for the continuation of a long line.
#include "app/RosterLayout.h"

#include <QFontMetricsF>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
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

RosterLineRoom RosterLayout::Room(qreal width) const {
    const QTextDocument* document = this->document();
    const QTextOption option = document->defaultTextOption();
    const QList<qreal> tabs = option.tabArray();
    return {width, indent_, std::vector<double>(tabs.begin(), tabs.end()), option.tabStopDistance(),
            KeptCellWidths(QFontMetricsF(document->defaultFont()))};
}

bool RosterLayout::NeedsIndent(const QTextBlock& block) const {
    const QTextLayout* layout = block.layout();
    if (indent_ <= 0 || layout == nullptr || layout->lineCount() < 2) return false;
    // The plain layout starts every line at the margin; this one, continuations further in.
    return std::abs(layout->lineAt(1).x() - document()->documentMargin()) < 1e-6;
}

void RosterLayout::LayOutIndented(const QTextBlock& block) const {
    // As the plain layout does, by the one rule of roster lines on screen and on paper.
    QTextDocument* document = this->document();
    QTextLayout* layout = block.layout();
    // The plain layout gave every line the whole width.
    LayOutRosterLine(*layout, block.text(), document->documentMargin(),
                     Room(layout->lineAt(0).width()));

    const int lines_before = document->lineCount();
    QTextBlock(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    if (document->lineCount() != lines_before) emit size_notice_->changed(documentSize());
}

}  // namespace png::app
