// Tests of the print program's side where nothing can be printed (no print service, a document
// that cannot be written), of printing rosters that no one would type, and of the steps a document
// reports.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/printing/program/CountedBuffer.h"
#include "app/printing/program/DefaultPrinter.h"
#include "app/printing/program/RosterPages.h"
#include "roster/Printing.h"
#include "roster/Roster.h"

namespace png::app {
namespace {

class RosterPagesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The print service is a server that does not exist, and no user or system setting names
        // a printer: the machine's own printers are never used.
        home_ = new QTemporaryDir();
        const QByteArray home = home_->path().toLocal8Bit();
        setenv("HOME", home.constData(), 1);
        setenv("CUPS_SERVERROOT", home.constData(), 1);
        setenv("CUPS_SERVER", (home + "/no-such-server.sock").constData(), 1);
        unsetenv("LPDEST");
        unsetenv("PRINTER");
        static int argc = 1;
        static char name[] = "print_program_test";
        static char* argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete app_;
        delete home_;
    }

    static QTemporaryDir* home_;
    static QGuiApplication* app_;
};

QTemporaryDir* RosterPagesTest::home_ = nullptr;
QGuiApplication* RosterPagesTest::app_ = nullptr;

// A PDF document in memory, as the print program makes it.
struct PdfInMemory {
    PdfInMemory() {
        buffer.open(QIODevice::WriteOnly);
        writer.setResolution(1200);
    }
    QBuffer buffer;
    QPdfWriter writer{&buffer};
};

TEST_F(RosterPagesTest, WithoutAPrintServiceNothingIsAskedFurther) {
    const DefaultPrinter printer;
    EXPECT_EQ(printer.status(), PrintOutcome::kNoService);
    EXPECT_TRUE(printer.name().isEmpty());
}

TEST_F(RosterPagesTest, ADocumentThatCannotBeWrittenIsReported) {
    QTemporaryDir folder;
    QPdfWriter writer(folder.filePath(QStringLiteral("missing/roster.pdf")));
    RosterPages device(writer);
    PrintRoster("Razza\tBO", device);
    EXPECT_TRUE(device.failed());
}

TEST_F(RosterPagesTest, EveryPhaseOfADocumentTellsItsProgressInOrder) {
    std::string roster = RosterHeader();
    for (int i = 0; i < 2042; ++i) roster += "\r\nNano   Guerriero\t 1\xC2\xB0\t40 / 10";
    // Two items CR LF of two lines each, then the header, its line break and the rows: a whole
    // number of the steps in which lines are measured and laid out, so the last one is told once.
    constexpr qint64 kLines = 2 + 2 + 2 + 2042;
    CountedBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    struct Step {
        std::string what;
        qint64 done;
        qint64 total;
    };
    std::vector<Step> steps;
    RosterPages device(
        writer,
        [&](std::string_view what, std::initializer_list<qint64> list) {
            const std::vector<qint64> n(list);
            ASSERT_EQ(n.size(), 2u) << what;
            steps.push_back({std::string(what), n[0], n[1]});
        },
        &buffer);
    PrintRoster(roster, device);
    ASSERT_FALSE(device.failed());

    // The phases one after the other, each told from start to end, never backwards, and no line,
    // page or byte told twice.
    std::vector<std::string> phases;
    std::map<std::string, std::vector<Step>> of;
    for (const Step& step : steps) {
        if (phases.empty() || phases.back() != step.what) phases.push_back(step.what);
        const std::vector<Step>& before = of[step.what];
        if (!before.empty()) {
            EXPECT_GT(step.done, before.back().done) << step.what;
        }
        of[step.what].push_back(step);
    }
    EXPECT_EQ(phases, (std::vector<std::string>{"columns", "layout", "page", "written"}));
    // Measuring and laying 2,042 rows out is told a few times on the way, so that a watcher
    // never sees silence.
    for (const std::string what : {"columns", "layout"}) {
        SCOPED_TRACE(what);
        EXPECT_GE(of[what].size(), 4u);
        for (const Step& step : of[what]) EXPECT_EQ(step.total, kLines);
        EXPECT_EQ(of[what].back().done, kLines);
    }
    const qint64 pages = of["page"].front().total;
    EXPECT_GT(pages, 10);
    ASSERT_EQ(of["page"].size(), static_cast<std::size_t>(pages + 1));
    for (qint64 page = 0; page <= pages; ++page) {
        EXPECT_EQ(of["page"][page].done, page);
        EXPECT_EQ(of["page"][page].total, pages);
    }
    // The writing out starts where the painted pages left the document, its size unknown until
    // the last step, which tells the whole document.
    const std::vector<Step>& written = of["written"];
    ASSERT_GE(written.size(), 2u);
    EXPECT_GT(written.front().done, 0);
    for (std::size_t i = 0; i + 1 < written.size(); ++i) EXPECT_EQ(written[i].total, 0);
    EXPECT_EQ(written.back().done, buffer.size());
    EXPECT_EQ(written.back().total, buffer.size());
}

TEST_F(RosterPagesTest, RostersOfAnyBytesAndLengthArePrinted) {
    using namespace std::string_literals;
    std::string roster = RosterHeader();
    for (int i = 0; i < 1500; ++i) {
        roster +=
            "\r\nDunedain   Ranger   \t 5\xC2\xB0\t57* / 40\t5 / 0\t31\tCR:5\t 0 / 5\t45 / 50\t"
            "0 / 2\t10 / 25\t0 0 5 5";
    }
    roster += "\r\nNULs\0\0 and controls \x01\x1b[2J\x07\x08\x0b\x0c\x7f end"s;
    roster += "\r\nnot UTF-8: \xff\xfe\xc3\x28\xa0\xa1\xe2\x82\xf0\x28\x8c\xbc end";
    roster += "\r\n" + std::string(20000, 'x');
    roster += "\r\n";
    for (int i = 0; i < 3000; ++i) roster += "parola\t";
    roster += "\r\n" + std::string(2000, '\t') + "fine";

    PdfInMemory pdf;
    RosterPages device(pdf.writer);
    PrintRoster(roster, device);
    EXPECT_FALSE(device.failed());
    EXPECT_GT(pdf.buffer.size(), 0);
}

// The words of a text, split at blanks and TABs.
QStringList Words(const QString& text) {
    static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
    return text.split(kBlanks, Qt::SkipEmptyParts);
}

TEST_F(RosterPagesTest, WideRowsBreakOnPaperBetweenTheirCells) {
    // Rows of level-6549 characters as the program writes them, and a name typed after the last,
    // longer than a line of the page.
    const std::string rows[] = {
        "Nano       Animista \t 6549\xC2\xB0\t65 / 5\t0 / 0\t102\tCR:-5\t 13098 / 13158\t"
        "6589 / 60\t26196 + 2 / 6550\t5 / 6639\t55 40 35 35",
        "Cittadino  Animista \t 6549\xC2\xB0\t100 / 25\t20 / 20\t131\tCR:15\t 13098 / 13178\t"
        "6574 / 65\t13098 + 2 / 6549\t40 / 6629\t30 30 45 45",
        "E.Noldor   Animista \t 6549\xC2\xB0\t75 / 10\t15 / 15\t101\tCR:10\t 13098 / 13173\t"
        "6579 / 105\t6549 + 2 / 6549\t5 / 6624\t15 25 30 120 Bruno detto il Rosso, capitano "
        "della guardia del ponte vecchio, con la sua scorta di dodici balestrieri, due cani da "
        "presa, uno scudiero e il vecchio cavallo grigio che lo segue da trent'anni",
    };
    std::string roster = RosterHeader();
    for (const std::string& row : rows) roster += "\r\n" + row;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lista.pdf"));
    {
        // As the print program writes it, on A4 paper with no margins of its own.
        QPdfWriter writer(path);
        writer.setResolution(1200);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        RosterPages device(writer);
        PrintRoster(roster, device);
        ASSERT_FALSE(device.failed());
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-raw"), path, QStringLiteral("-")});
    if (!pdftotext.waitForStarted()) GTEST_SKIP() << "pdftotext is missing (poppler-utils)";
    ASSERT_TRUE(pdftotext.waitForFinished());
    ASSERT_EQ(pdftotext.exitCode(), 0);
    // The printed lines in order, each as its words.
    std::vector<QStringList> printed;
    for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\n')) {
        if (!Words(line).isEmpty()) printed.push_back(Words(line));
    }

    // Each roster line's words are the printed lines' words in order; each cell's words are on
    // one printed line, bar the cell with the name, which starts a printed line of its own.
    std::size_t at = 0;  // the printed line
    qsizetype word = 0;  // the word on it
    const QStringList lines = QString::fromStdString(roster).split(QStringLiteral("\r\n"));
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        const QStringList cells = line.split(u'\t');
        for (qsizetype cell = 0; cell < cells.size(); ++cell) {
            SCOPED_TRACE(testing::Message() << "cell " << cell + 1);
            const QStringList words = Words(cells[cell]);
            const bool name = words.size() > 10;
            std::size_t first_line = 0;
            for (const QString& expected : words) {
                if (at < printed.size() && word == printed[at].size()) {
                    ++at;
                    word = 0;
                }
                ASSERT_LT(at, printed.size()) << "the page ends before " << expected.toStdString();
                ASSERT_EQ(printed[at][word], expected);
                if (&expected == &words.front()) {
                    first_line = at;
                    if (name) {
                        EXPECT_EQ(word, 0) << "the name's cell starts a printed line";
                    }
                } else if (!name) {
                    EXPECT_EQ(at, first_line) << "split before " << expected.toStdString();
                }
                ++word;
            }
        }
        // A line of the roster ends a printed line.
        if (at < printed.size() && word > 0) {
            EXPECT_EQ(word, printed[at].size());
        }
        if (word > 0) {
            ++at;
            word = 0;
        }
    }
    EXPECT_EQ(at, printed.size());
    // The rows are wider than the page: they broke, the name's row more than once.
    EXPECT_GT(printed.size(), lines.size() + 2) << "nothing broke";
}

}  // namespace
}  // namespace png::app
