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

}  // namespace
}  // namespace png::app::test
