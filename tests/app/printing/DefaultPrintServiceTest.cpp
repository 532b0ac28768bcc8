// Tests of the print service where nothing can be printed: no print system, a document refused.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "app/printing/DefaultPrintService.h"
#include "app/printing/QtPrinter.h"
#include "rules/Generator.h"
#include "support/ScriptedRandom.h"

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

TEST_F(DefaultPrintServiceTest, WithoutADefaultPrinterSaysSoAndLeavesTheRosterAsItWas) {
    test::ScriptedRandom random;
    Generator generator(random);
    const std::string roster = "Razza\tBO\r\n\r\nscritto a mano";
    generator.SetRosterText(roster);

    const std::unique_ptr<RosterPrintService> service = MakeDefaultPrintService();
    EXPECT_EQ(service->Print(generator),
              QStringLiteral("Nessuna stampante predefinita: impossibile stampare la lista."));
    EXPECT_EQ(generator.roster(), roster);
}

TEST_F(DefaultPrintServiceTest, ADocumentThatCannotBeOpenedIsReportedAndTheNextIsTriedAgain) {
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("missing/roster.pdf")));

    test::ScriptedRandom random;
    Generator generator(random);
    generator.SetRosterText("Razza\tBO");
    QtPrinter device(printer);
    generator.PrintRoster(device);
    EXPECT_EQ(device.error(),
              QStringLiteral("Stampa non riuscita: impossibile aprire il documento."));
    EXPECT_EQ(generator.roster(), "Razza\tBO");

    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("missing")));
    generator.PrintRoster(device);
    EXPECT_TRUE(QFileInfo(printer.outputFileName()).size() > 0);
    // The first failure stays reported.
    EXPECT_FALSE(device.error().isEmpty());
}

}  // namespace
}  // namespace png::app
