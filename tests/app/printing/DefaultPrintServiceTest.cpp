// Tests of the print service where nothing can be printed (no print system, a document refused),
// and of printing rosters that no one would type.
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

#include "app/printing/DefaultPrintService.h"
#include "app/printing/PrintQueue.h"
#include "app/printing/QtPrinter.h"
#include "roster/Printing.h"
#include "roster/Roster.h"
#include "rules/Engine.h"
#include "support/EngineState.h"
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

using png::test::EngineState;

// A engine in the middle of a character: race, profession, an option taken, a row inserted,
// the reset button showing, and a note typed into the roster.
void MakeCharacterWithRows(Engine& engine) {
    engine.LoadWindow();
    engine.ChooseRace("Dunedain");
    engine.ChooseProfession("Ranger");
    engine.TakeBackgroundOption(18);
    engine.AppendRosterRow();
    engine.SetRosterText(engine.roster() + "\r\nnota a mano");
    engine.RevealResetButton();
}

TEST_F(DefaultPrintServiceTest, WithoutAPrintServerSaysThereIsNoDefaultPrinter) {
    const std::unique_ptr<RosterPrintService> service = MakeDefaultPrintService();
    PrintWatch watch(kPrintTimeLimit);
    EXPECT_EQ(service->Print("Razza\tBO\r\n\r\nscritto a mano", watch),
              QStringLiteral("Nessuna stampante predefinita: impossibile stampare la lista."));
}

TEST_F(DefaultPrintServiceTest, ADocumentThatCannotBeOpenedIsReportedAndTheNextIsTriedAgain) {
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("missing/roster.pdf")));

    test::ScriptedRandom random;
    Engine engine(random);
    engine.SetRosterText("Razza\tBO");
    QtPrinter device(printer);
    PrintRoster(engine.roster(), device);
    EXPECT_EQ(device.error(),
              QStringLiteral("Stampa non riuscita: impossibile aprire il documento."));
    EXPECT_EQ(engine.roster(), "Razza\tBO");

    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("missing")));
    PrintRoster(engine.roster(), device);
    EXPECT_TRUE(QFileInfo(printer.outputFileName()).size() > 0);
    // The first failure stays reported.
    EXPECT_FALSE(device.error().isEmpty());
}

TEST_F(DefaultPrintServiceTest, AFailedPrintChangesNothingInTheEngine) {
    MersenneRandomSource random;
    Engine engine(random);
    MakeCharacterWithRows(engine);
    const EngineState before(engine);

    const std::unique_ptr<RosterPrintService> service = MakeDefaultPrintService();
    PrintWatch watch(kPrintTimeLimit);
    EXPECT_EQ(service->Print(engine.roster(), watch), NoDefaultPrinterMessage());
    EXPECT_TRUE(EngineState(engine) == before);

    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("missing/roster.pdf")));
    QtPrinter device(printer);
    PrintRoster(engine.roster(), device);
    EXPECT_TRUE(device.error().startsWith(QStringLiteral("Stampa non riuscita: ")));
    EXPECT_TRUE(EngineState(engine) == before);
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

    MersenneRandomSource random;
    Engine engine(random);
    engine.SetRosterText(roster);

    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("roster.pdf")));
    QtPrinter device(printer);
    PrintRoster(engine.roster(), device);
    EXPECT_EQ(device.error(), QString());
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 0);
    EXPECT_EQ(engine.roster(), roster);
}

}  // namespace
}  // namespace png::app
