// Tests of the print program's side where nothing can be printed (no print service, a document
// that cannot be written), of printing rosters that no one would type, and of the steps a document
// reports.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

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

TEST_F(RosterPagesTest, ADocumentReportsItsLinesThenItsPagesInOrder) {
    std::string roster = RosterHeader();
    for (int i = 0; i < 2000; ++i) roster += "\r\nNano   Guerriero\t 1\xC2\xB0\t40 / 10";
    PdfInMemory pdf;
    std::vector<std::string> steps;
    int layout_steps = 0;
    RosterPages device(pdf.writer, [&](std::string_view what, std::initializer_list<qint64> list) {
        const std::vector<qint64> n(list);
        if (what == "layout") {
            ++layout_steps;
            // Two items CR LF of two lines each, then the header, its line break and the rows.
            EXPECT_EQ(n, (std::vector<qint64>{n.at(0), 2 + 2 + 2 + 2000}));
            return;
        }
        ASSERT_EQ(n.size(), 2u);
        steps.push_back(std::string(what) + ' ' + std::to_string(n[0]) + ' ' +
                        std::to_string(n[1]));
    });
    PrintRoster(roster, device);
    EXPECT_FALSE(device.failed());

    ASSERT_FALSE(steps.empty());
    const std::string pages = steps.front().substr(steps.front().rfind(' ') + 1);
    EXPECT_GT(std::stoi(pages), 10);
    std::vector<std::string> expected;
    for (int page = 0; page <= std::stoi(pages); ++page) {
        expected.push_back("page " + std::to_string(page) + ' ' + pages);
    }
    EXPECT_EQ(steps, expected);
    // Laying 2,000 rows out is told a few times on the way, so that a watcher never sees silence.
    EXPECT_GE(layout_steps, 4);
    EXPECT_GT(pdf.buffer.size(), 0);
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

}  // namespace
}  // namespace png::app
