// Tests of the print program's service where nothing can be printed (no print system, a document
// that cannot be opened), of printing rosters that no one would type, and of the steps a document
// reports.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/printing/DefaultPrintService.h"
#include "app/printing/QtPrinter.h"
#include "roster/Printing.h"
#include "roster/Roster.h"

namespace png::app {
namespace {

class DefaultPrintServiceTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The print system is a server that does not exist, and no user or system setting names
        // a printer: the machine's own printers are never used.
        home_ = new QTemporaryDir();
        const QByteArray home = home_->path().toLocal8Bit();
        setenv("HOME", home.constData(), 1);
        setenv("CUPS_SERVERROOT", home.constData(), 1);
        setenv("CUPS_SERVER", (home + "/no-such-server.sock").constData(), 1);
        unsetenv("LPDEST");
        unsetenv("PRINTER");
        static int argc = 1;
        static char name[] = "qtprinting_test";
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

QTemporaryDir* DefaultPrintServiceTest::home_ = nullptr;
QGuiApplication* DefaultPrintServiceTest::app_ = nullptr;

// Records what a print reports, step by step, as the lines of the print program would say it.
class RecordingReport final : public PrintReport {
  public:
    void FoundPrinter(const QString& name) override {
        steps.push_back("printer " + name.toStdString());
    }
    void LayingOut() override { ++beats; }
    void LaidOut(int pages) override { steps.push_back("pages " + std::to_string(pages)); }
    void Painted(int page) override { steps.push_back("page " + std::to_string(page)); }
    void Sending() override { steps.push_back("sending"); }
    std::vector<std::string> steps;
    int beats = 0;
};

// A printer that writes a PDF file at `path`.
void PrintToFile(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

TEST_F(DefaultPrintServiceTest, WithoutAPrintServerSaysThereIsNoDefaultPrinter) {
    RecordingReport report;
    EXPECT_EQ(PrintOnDefaultPrinter("Razza\tBO\r\n\r\nscritto a mano", report),
              print_protocol::kNoPrinter);
    EXPECT_TRUE(report.steps.empty());
}

TEST_F(DefaultPrintServiceTest, ADocumentThatCannotBeOpenedIsReportedAndTheNextIsTriedAgain) {
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    PrintToFile(printer, folder.filePath(QStringLiteral("missing/roster.pdf")));
    QtPrinter device(printer);
    PrintRoster("Razza\tBO", device);
    EXPECT_EQ(device.failure(), PrintFailure::kCannotOpen);

    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("missing")));
    PrintRoster("Razza\tBO", device);
    EXPECT_TRUE(QFileInfo(printer.outputFileName()).size() > 0);
    // The first failure stays reported.
    EXPECT_EQ(device.failure(), PrintFailure::kCannotOpen);
}

TEST_F(DefaultPrintServiceTest, ADocumentReportsItsPagesInOrderThenItsHandOver) {
    std::string roster = RosterHeader();
    for (int i = 0; i < 2000; ++i) roster += "\r\nNano   Guerriero\t 1\xC2\xB0\t40 / 10";
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    PrintToFile(printer, folder.filePath(QStringLiteral("roster.pdf")));
    QtPrinter device(printer);
    RecordingReport report;
    device.SetProgress(&report);
    PrintRoster(roster, device);
    EXPECT_EQ(device.failure(), PrintFailure::kNone);

    ASSERT_FALSE(report.steps.empty());
    const int pages = std::stoi(report.steps.front().substr(6));
    EXPECT_GT(pages, 10);
    std::vector<std::string> expected{"pages " + std::to_string(pages)};
    for (int page = 1; page <= pages; ++page) expected.push_back("page " + std::to_string(page));
    expected.push_back("sending");
    EXPECT_EQ(report.steps, expected);
    // Laying 2,000 rows out beats a few times on the way, so that a watcher never sees silence.
    EXPECT_GE(report.beats, 3);
}

TEST_F(DefaultPrintServiceTest, RostersOfAnyBytesAndLengthArePrinted) {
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

    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    PrintToFile(printer, folder.filePath(QStringLiteral("roster.pdf")));
    QtPrinter device(printer);
    PrintRoster(roster, device);
    EXPECT_EQ(device.failure(), PrintFailure::kNone);
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 0);
}

}  // namespace
}  // namespace png::app
