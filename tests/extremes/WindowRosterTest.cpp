// Rosters pasted into the window's roster box: megabytes of rows and characters no one types
// reach the engine as pasted, and the rows inserted after them follow them.
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <iostream>
#include <string>

#include "WindowFixture.h"
#include "app/RosterBoxText.h"
#include "roster/Roster.h"

namespace png::app::test {
namespace {

using PastedIntoTheBox = WindowTest;

// `rows` rows as the program writes them, with a note typed between them now and then, with
// line feeds as the clipboard holds them.
std::string ClipboardRows(int rows) {
    std::string text;
    for (int i = 0; i < rows; ++i) {
        text += "\nE.Noldor   Mago     \t 7\xC2\xB0\t27 / 12\t12 / 15\t" + std::to_string(i) +
                "\tNA:20\t 14 / 35\t40 / 15\t14 + 2 / 8\t5 / 11\t0 0 20 110";
        if (i % 97 == 0) text += "\nnota: l'orco \xC3\xA8 nel fiume \x01\x1b\x7f!";
    }
    return text;
}

std::string WithCrLf(const std::string& text) {
    std::string out;
    for (const char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

TEST_F(PastedIntoTheBox, MegabytesReachTheEngineAsPastedAndTheNextRowFollowsThem) {
    const std::string clipboard = ClipboardRows(50000);
    QApplication::clipboard()->setText(QString::fromStdString(clipboard));
    auto* box = Get<QPlainTextEdit>("RTBox1");
    box->setFocus(Qt::OtherFocusReason);
    box->moveCursor(QTextCursor::End);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    Play("click Command4\nclick Command4\nclick Command4\n");

    const std::string pasted = RosterHeader() + WithCrLf(clipboard);
    const std::string& roster = engine_.roster();
    ASSERT_GT(roster.size(), pasted.size() + 2);
    EXPECT_EQ(roster.compare(0, pasted.size(), pasted), 0);
    // Three rows, each after CR LF.
    std::size_t rows = 0;
    for (std::size_t at = pasted.size(); at != std::string::npos;
         at = roster.find("\r\n", at + 2)) {
        EXPECT_EQ(roster.compare(at, 2, "\r\n"), 0);
        ++rows;
    }
    EXPECT_EQ(rows, 3u);
    EXPECT_EQ(BoxToRosterText(*box), roster);
    // The rows went in at the end of the box: it was never filled again from the start, which
    // would have copied the whole roster for every row and dropped the paste from the undo.
    EXPECT_TRUE(box->document()->isUndoAvailable());
    std::cout << "Pasted " << pasted.size() << " bytes into the roster box, then 3 rows.\n";
}

}  // namespace
}  // namespace png::app::test
