// The roster box's TAB columns: the header and the rows line up on screen, whatever the race
// names, and the stops follow every edit of the text.
#include <QFontMetricsF>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <vector>

#include "WindowFixture.h"
#include "app/columns/TabColumns.h"

namespace png::app::test {
namespace {

using RosterColumnsTest = WindowTest;

// Where each cell of a block starts and where its text ends, in the block's layout.
struct CellSpan {
    double start;
    double end;
};

std::vector<CellSpan> CellSpans(const QTextBlock& block) {
    const QTextLayout* layout = block.layout();
    const QString text = block.text();
    const auto x_at = [&](int position) {
        return layout->lineForTextPosition(position).cursorToX(position);
    };
    std::vector<CellSpan> spans;
    int begin = 0;
    for (int tab = 0; tab <= text.size(); ++tab) {
        if (tab < text.size() && text[tab] != u'\t') continue;
        spans.push_back({x_at(begin), x_at(tab)});
        begin = tab + 1;
    }
    return spans;
}

// The stops that the whole text of the box gives, measured afresh.
std::vector<double> StopsFromScratch(const QPlainTextEdit& box) {
    const QFontMetricsF metrics(box.font());
    TabColumns columns([&](QStringView cell) { return metrics.horizontalAdvance(cell.toString()); },
                       box.contentsRect().width() - 2 * box.document()->documentMargin(),
                       metrics.horizontalAdvance(QStringLiteral("00")));
    const QStringList lines = box.toPlainText().split(u'\n');
    columns.Replace(0, 0, std::vector<QStringView>(lines.begin(), lines.end()));
    return columns.Stops();
}

std::vector<double> BoxStops(const QPlainTextEdit& box) {
    const QList<qreal> tabs = box.document()->defaultTextOption().tabArray();
    return {tabs.begin(), tabs.end()};
}

TEST_F(RosterColumnsTest, HeaderAndRowsOfDifferentRacesStartEachColumnAtTheSameX) {
    auto* box = Get<QPlainTextEdit>("RTBox1");
    // Short and long race names; then a line typed by hand whose first cell is wider than any
    // column should be.
    Play(
        "race Nano\nprofession Guerriero\nclick Command4\n"
        "race Nùmenoreano Nero\nprofession Mago\nclick Command4\n"
        "race Umli\nprofession Ranger\nclick Command4\n");
    const std::vector<double> stops = BoxStops(*box);
    ASSERT_EQ(stops.size(), 10u);  // a stop for every column but the last
    Play("type \\nNota lunga scritta a mano da chi conduce il gioco\\t1\\t2");
    Play("click Command3");  // the hand edit reaches the engine
    EXPECT_EQ(BoxStops(*box), stops) << "a long hand-typed cell moved the columns";

    std::vector<std::vector<CellSpan>> rows;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().count(u'\t') != 10) continue;
        box->document()->documentLayout()->blockBoundingRect(block);  // lays the block out
        ASSERT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
        rows.push_back(CellSpans(block));
    }
    ASSERT_EQ(rows.size(), 4u);  // the header and three characters
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t cell = 1; cell < rows[row].size(); ++cell) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << cell + 1);
            EXPECT_NEAR(rows[row][cell].start, rows[0][cell].start, 0.01);
            EXPECT_GT(rows[row][cell].start, rows[row][cell - 1].end);
        }
    }
}

TEST_F(RosterColumnsTest, StopsFollowEveryEditAndKeepTheCursorLineInView) {
    auto* box = Get<QPlainTextEdit>("RTBox1");
    const auto expect_consistent = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(BoxStops(*box), StopsFromScratch(*box));
        EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect()));
    };
    Play("race Nano\nprofession Guerriero\nclick Command4\nclick Command4");
    expect_consistent("two rows");

    // A wider first cell in the middle of the roster widens the first column.
    const std::vector<double> before = BoxStops(*box);
    QTextCursor cursor(box->document()->findBlockByNumber(2));
    cursor.insertText(QStringLiteral("Nano grande "));
    expect_consistent("a first cell widened by hand");
    EXPECT_GT(BoxStops(*box)[0], before[0]);

    // Removing that line, and a line break, narrows it again.
    cursor.select(QTextCursor::BlockUnderCursor);
    cursor.removeSelectedText();
    expect_consistent("the line removed");
    EXPECT_EQ(BoxStops(*box), before);
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.deleteChar();
    expect_consistent("the header joined to the next line");

    box->undo();
    box->undo();
    expect_consistent("two undos");

    // Columns at the end that no line sets any more make no stop.
    box->setPlainText(QStringLiteral("a\tb\tc\nd"));
    expect_consistent("a new text");
    EXPECT_EQ(BoxStops(*box).size(), 2u);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("x\ty"));
    expect_consistent("everything replaced by typing");
    EXPECT_EQ(BoxStops(*box).size(), 1u);
}

// Where each cell of a laid-out block shows: from the leftmost to the rightmost place of the
// text cursor in it. Digits that follow right-to-left letters read right to left as well, so the
// cursor's places in a cell need not increase.
std::vector<CellSpan> VisualCellSpans(const QTextBlock& block) {
    const QTextLine line = block.layout()->lineAt(0);
    const QString text = block.text();
    std::vector<CellSpan> spans;
    int begin = 0;
    for (int tab = 0; tab <= text.size(); ++tab) {
        if (tab < text.size() && text[tab] != u'\t') continue;
        CellSpan span{line.cursorToX(begin), line.cursorToX(begin)};
        for (int position = begin; position <= tab; ++position) {
            span.start = std::min(span.start, line.cursorToX(position));
            span.end = std::max(span.end, line.cursorToX(position));
        }
        spans.push_back(span);
        begin = tab + 1;
    }
    return spans;
}

// Lays out `block` as the box draws it.
const QTextLayout& LaidOut(const QPlainTextEdit& box, const QTextBlock& block) {
    box.document()->documentLayout()->blockBoundingRect(block);
    return *block.layout();
}

TEST_F(RosterColumnsTest, TheContinuationOfAWrappedLineStartsAHangingIndentIn) {
    auto* box = Get<QPlainTextEdit>("RTBox1");
    Play("race Nano\nprofession Guerriero\nclick Command4");
    const std::vector<double> stops = BoxStops(*box);
    // A name typed at the end of the row, far too long for the box's width.
    Play(
        "type  Bruno detto il Rosso, capitano della guardia del ponte vecchio, con la sua scorta"
        " di dodici balestrieri e due cani da presa");
    const QTextBlock row = box->document()->lastBlock();
    const QTextLayout& layout = LaidOut(*box, row);
    ASSERT_GE(layout.lineCount(), 2);

    const double margin = box->document()->documentMargin();
    const double indent = QFontMetricsF(box->font()).horizontalAdvance(QStringLiteral("0000"));
    EXPECT_DOUBLE_EQ(layout.lineAt(0).x(), margin);
    for (int i = 1; i < layout.lineCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(layout.lineAt(i).x(), margin + indent);
        EXPECT_LE(layout.lineAt(i).naturalTextWidth(), layout.lineAt(i).width());
    }
    // Where the box puts the text cursor, and so draws the text: each continuation starts the
    // indent to the right of where every line starts.
    QTextCursor cursor(row);
    const int line_start = box->cursorRect(cursor).left();
    cursor.setPosition(row.position() + layout.lineAt(1).textStart());
    EXPECT_NEAR(box->cursorRect(cursor).left(), line_start + indent, 1.0);
    // The columns did not move, and the other lines keep to one line each.
    EXPECT_EQ(BoxStops(*box), stops);
    for (QTextBlock block = box->document()->begin(); block != row; block = block.next()) {
        EXPECT_EQ(LaidOut(*box, block).lineCount(), 1) << block.text().toStdString();
    }
    // The name reaches the engine's roster as typed, with no break in it.
    Play("hover");
    EXPECT_TRUE(QString::fromStdString(engine_.roster()).endsWith("due cani da presa"));
}

TEST_F(RosterColumnsTest, ATabTakesItsColumnInRightToLeftTextToo) {
    auto* box = Get<QPlainTextEdit>("RTBox1");
    Play("race Nano\nprofession Guerriero\nclick Command4");
    // A race written by hand in Arabic ("salam"), then a level and a figure, and the same with
    // the Arabic in the middle.
    Play("type \\n\u0633\u0644\u0627\u0645\\t 3\u00b0\\t40 / 25");
    Play("type \\nOrco\\t\u0633\u0644\u0627\u0645\\t40 / 25");
    const QTextBlock header = box->document()->firstBlock();
    LaidOut(*box, header);
    const std::vector<CellSpan> columns = VisualCellSpans(header);
    for (const QTextBlock& line :
         {box->document()->lastBlock().previous(), box->document()->lastBlock()}) {
        SCOPED_TRACE(line.text().toStdString());
        ASSERT_EQ(line.text().count(u'\t'), 2);
        LaidOut(*box, line);
        const std::vector<CellSpan> cells = VisualCellSpans(line);
        ASSERT_EQ(cells.size(), 3u);
        for (std::size_t k = 1; k < cells.size(); ++k) {
            SCOPED_TRACE(k);
            // Each TAB takes the room up to the column where the header's cell starts.
            EXPECT_NEAR(cells[k].start, columns[k].start, 0.01);
            EXPECT_GT(cells[k].start, cells[k - 1].end);
        }
    }
}

// Where the box draws character `position` of `block`: the text cursor's place before it.
QPoint CharacterAt(const QPlainTextEdit& box, const QTextBlock& block, int position) {
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + position);
    return box.cursorRect(cursor).topLeft();
}

bool IsBlank(QChar ch) { return ch == u' ' || ch == u'\t'; }

TEST_F(RosterColumnsTest, AWideRowBreaksBetweenItsCellsAndALongNameOnlyAtABlank) {
    auto* box = Get<QPlainTextEdit>("RTBox1");
    for (int level = 1; level < 6549; ++level) engine_.LevelUp();
    // The power points of a dwarf at level 6549 with "Add. +2" make one of the widest cells.
    Play("race Nano\nprofession Animista\nclick Command1 16\nclick Command1 17\nclick Command4");
    Play("race Elfo Noldor\nprofession Animista\nclick Command4");
    ASSERT_EQ(box->document()->blockCount(), 4);  // the header, an empty line, two rows
    ASSERT_TRUE(box->document()->lastBlock().text().contains(QStringLiteral("6549\u00b0")));
    // A name typed after the last row, wider than a line of the box on its own.
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(
        box,
        QStringLiteral(" Bruno detto il Rosso, capitano della guardia del ponte vecchio, con "
                       "la sua scorta di dodici balestrieri, due cani da presa e uno scudiero"));

    const QFontMetricsF metrics(box->font());
    const double indent = metrics.horizontalAdvance(QStringLiteral("0000"));
    const double continuation_room =
        box->viewport()->width() - 2 * box->document()->documentMargin() - indent;
    // Where the header's cells start: the columns.
    const QTextBlock header = box->document()->firstBlock();
    LaidOut(*box, header);
    std::vector<int> columns{0};
    for (int i = 0; i < header.text().size(); ++i) {
        if (header.text()[i] == u'\t') columns.push_back(i + 1);
    }
    for (int& column : columns) column = CharacterAt(*box, header, column).x();
    ASSERT_EQ(columns.size(), 11u);

    int broken_between_cells = 0;
    int broken_inside = 0;
    for (QTextBlock block = header; block.isValid(); block = block.next()) {
        SCOPED_TRACE(block.text().toStdString());
        const QTextLayout& layout = LaidOut(*box, block);
        const QString text = block.text();
        const int top = CharacterAt(*box, block, 0).y();
        const int left = CharacterAt(*box, block, 0).x();
        // Each continuation starts the indent in, with the first character of a cell, or after a
        // blank in a cell wider than a line.
        for (int i = 1; i < layout.lineCount(); ++i) {
            const int start = layout.lineAt(i).textStart();
            EXPECT_NEAR(CharacterAt(*box, block, start).x(), left + indent, 1.0) << i;
            ASSERT_GT(start, 0);
            if (text[start - 1] == u'\t') {
                ++broken_between_cells;
            } else {
                EXPECT_EQ(text[start - 1], u' ') << "a break inside a word, at " << start;
                ++broken_inside;
            }
        }
        int cell = 0;
        for (int begin = 0, end = 0; begin <= text.size(); begin = end + 1, ++cell) {
            end = text.indexOf(u'\t', begin);
            if (end < 0) end = text.size();
            int first = begin;
            while (first < end && IsBlank(text[first])) ++first;
            int last = end - 1;
            while (last > first && IsBlank(text[last])) --last;
            if (first > last) continue;
            SCOPED_TRACE(testing::Message() << "cell " << cell + 1);
            const QPoint shown = CharacterAt(*box, block, first);
            // A cell on the row's first line starts in its column, as in the header.
            if (shown.y() == top) {
                EXPECT_NEAR(CharacterAt(*box, block, begin).x(), columns.at(cell), 1.0);
            }
            // No cell is split across lines unless it alone is wider than a line; such a cell
            // starts a line of its own.
            if (metrics.horizontalAdvance(text.mid(first, last + 1 - first)) <= continuation_room) {
                EXPECT_EQ(CharacterAt(*box, block, last).y(), shown.y());
            } else if (cell > 0) {
                EXPECT_NEAR(shown.x(), left + indent, 1.0);
            }
        }
    }
    // The row with the name broke before its last cell, then inside that cell.
    EXPECT_GE(broken_between_cells, 1);
    EXPECT_GE(broken_inside, 1);
}

}  // namespace
}  // namespace png::app::test
