// The roster box's TAB stops, kept on the columns of its own text.
#include "app/RosterTabStops.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QList>
#include <QPlainTextEdit>
#include <QStringView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <utility>

namespace png::app {

namespace {

TabColumns MakeColumns(const QPlainTextEdit& box) {
    const QFontMetricsF metrics(box.font());
    const double line_width = box.contentsRect().width() - 2 * box.document()->documentMargin();
    return TabColumns(KeptCellWidths(metrics), line_width,
                      metrics.horizontalAdvance(QString::fromUtf16(kColumnGapText)));
}

}  // namespace

RosterTabStops::RosterTabStops(QPlainTextEdit* box)
    : QObject(box), box_(box), columns_(MakeColumns(*box)) {
    QTextDocument* document = box_->document();
    connect(document, &QTextDocument::contentsChange, this, &RosterTabStops::Update);
    box_->installEventFilter(this);
    Rebuild();
}

bool RosterTabStops::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::Resize ||
         event->type() == QEvent::LayoutDirectionChange)) {
        Rebuild();
    }
    return QObject::eventFilter(watched, event);
}

void RosterTabStops::Rebuild() {
    columns_ = MakeColumns(*box_);
    QTextDocument* document = box_->document();
    // Past the columns that the text sets, as on paper.
    const double interval =
        QFontMetricsF(box_->font()).horizontalAdvance(QString::fromUtf16(kTabIntervalText));
    // Every line runs from the left, whatever its script: a line that starts with right-to-left
    // text (a name in Arabic) then keeps its columns where the others have theirs, as on paper,
    // each cell still reading in its own direction. Laid out from the right, its TABs would be
    // measured from the wrong edge.
    if (document->defaultTextOption().tabStopDistance() != interval ||
        document->defaultTextOption().textDirection() != Qt::LeftToRight) {
        QTextOption option = document->defaultTextOption();
        option.setTabStopDistance(interval);
        option.setTextDirection(Qt::LeftToRight);
        document->setDefaultTextOption(option);
    }
    Replace(0, document->blockCount() - 1, 0);
}

void RosterTabStops::Update(int position, int /*removed*/, int added) {
    // The edit replaced some lines by the blocks that now hold [position, position + added);
    // the blocks before and after it are the old lines unchanged, so the change in the number
    // of blocks tells how many old lines it replaced.
    QTextDocument* document = box_->document();
    QTextBlock first = document->findBlock(position);
    QTextBlock last = document->findBlock(position + added);
    if (!first.isValid()) first = document->lastBlock();
    if (!last.isValid()) last = document->lastBlock();
    const int added_blocks = last.blockNumber() - first.blockNumber() + 1;
    const qsizetype old_count = added_blocks - (document->blockCount() - columns_.lineCount());
    if (old_count < 0 || first.blockNumber() + old_count > columns_.lineCount()) {
        Rebuild();
        return;
    }
    Replace(first.blockNumber(), last.blockNumber(), static_cast<int>(old_count));
}

void RosterTabStops::Replace(int first_block, int last_block, int old_count) {
    QTextDocument* document = box_->document();
    texts_.clear();
    for (QTextBlock block = document->findBlockByNumber(first_block);
         block.isValid() && block.blockNumber() <= last_block; block = block.next()) {
        texts_.push_back(block.text());
    }
    const std::vector<QStringView> lines(texts_.begin(), texts_.end());
    columns_.Replace(first_block, old_count, lines);
    Apply();
}

void RosterTabStops::Apply() {
    std::vector<double> stops = columns_.Stops();
    if (stops == applied_) return;
    applied_ = std::move(stops);
    QTextDocument* document = box_->document();
    QTextOption option = document->defaultTextOption();
    option.setTabArray(QList<qreal>(applied_.begin(), applied_.end()));
    document->setDefaultTextOption(option);
    box_->ensureCursorVisible();
}

}  // namespace png::app
