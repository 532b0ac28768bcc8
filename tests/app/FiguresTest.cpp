// Every figure readable in the part of its box that shows, at its widest, and every figure, the
// roster and "<<   Reset" saying what they are.
#include <QAccessible>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <memory>

#include "WindowFixture.h"
#include "app/Widgets.h"
#include "sheet/Fields.h"

namespace png::app::test {
namespace {

// The white text of a value box as drawn: the device pixels it covers inside the border.
QRect DrawnText(const QImage& image, const QRect& inside) {
    QRect drawn;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qGray(image.pixel(x, y)) > 40) drawn |= QRect(x, y, 1, 1);
        }
    }
    return drawn;
}

// A window whose sheet holds every figure at its widest: the highest level, the 16-bit extremes,
// and, through clicks on "Arma +15" and "Add. +2", both marks.
class WidestFiguresTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WindowState state;
        for (const FieldRow& field : kFields) {
            if (!field.Number) continue;
            for (std::string& text : field.Texts(state.sheet)) text = "-32768";
        }
        state.sheet.Level = "32767";
        state.sheet.RealmName = "Essenza";
        state.sheet.BackgroundPoints = "2";
        state.controls.OptionEnabled.fill(true);
        state.controls.LevelButtonsEnabled = false;
        engine_ = std::make_unique<Engine>(random_, std::move(state));
        window_ = std::make_unique<MainWindow>(*engine_, print_runner_, notifier_);
        ShowForScenario(*window_);
        for (const char* option : {"Command1_18", "Command1_17"}) {
            auto* button = window_->findChild<QPushButton*>(option);
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    png::test::CountingRandom random_;
    std::unique_ptr<Engine> engine_;
    RecordingNotifier notifier_;
    FakePrintProgram print_program_;
    PrintRunner print_runner_{print_program_.program(), kPrintTimeLimit, notifier_};
    std::unique_ptr<MainWindow> window_;
};

TEST_F(WidestFiguresTest, EveryFigureFitsThePartOfItsBoxThatShows) {
    auto* level = window_->findChild<ValueBox*>("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->text(), "32767");
    EXPECT_EQ(window_->findChild<QLabel*>("Offense_0")->text(), "-32753*");
    EXPECT_EQ(window_->findChild<QLabel*>("PowerPoints")->text(), "-32768 + 2");

    const auto* minus = window_->findChild<QWidget*>("Command2");
    const auto* plus = window_->findChild<QWidget*>("Command3");
    int boxes = 0;
    for (ValueBox* box : window_->findChildren<ValueBox*>()) {
        SCOPED_TRACE(box->objectName().toStdString() + " \"" + box->text().toStdString() + '"');
        ++boxes;
        // The part that shows, in the box's pixels: "-" and "+" cover the ends of the level's.
        QRectF shows(box->contentsRect());
        if (box == level) {
            shows.setLeft(minus->geometry().right() + 1 - box->x());
            shows.setRight(plus->x() - box->x());
        }
        const QImage image = box->grab().toImage();
        const double ratio = image.devicePixelRatio();
        // The device pixels wholly inside the border.
        const QRectF contents(box->contentsRect());
        const QRect inside(
            QPoint(std::ceil(contents.left() * ratio), std::ceil(contents.top() * ratio)),
            QPoint(std::floor(contents.right() * ratio) - 1,
                   std::floor(contents.bottom() * ratio) - 1));
        const QRect drawn = DrawnText(image, inside);
        if (box->text().isEmpty()) {
            EXPECT_TRUE(drawn.isNull());
            continue;
        }
        ASSERT_FALSE(drawn.isNull());
        // Wholly inside the part that shows, so nothing under the buttons, and clear of the
        // border, so nothing cut by it.
        EXPECT_GE(drawn.left(), shows.left() * ratio);
        EXPECT_LE(drawn.right() + 1, shows.right() * ratio);
        EXPECT_GT(drawn.left(), inside.left());
        EXPECT_LT(drawn.right(), inside.right());
        EXPECT_GT(drawn.top(), inside.top());
        EXPECT_LT(drawn.bottom(), inside.bottom());
        // Digits stay at least 0.8 of the font's height, however narrow.
        EXPECT_GE(drawn.height(), 0.8 * box->fontMetrics().capHeight() * ratio - 1);

        // Drawn smaller: the tooltip's first line and the accessible value are the whole figure.
        const bool fits = box->fontMetrics().horizontalAdvance(box->text()) <= shows.width() - 2;
        if (!fits) {
            EXPECT_TRUE(box->toolTip().startsWith(box->text() + '\n'))
                << box->toolTip().toStdString();
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        EXPECT_EQ(accessible->text(QAccessible::Value), box->text());
    }
    EXPECT_EQ(boxes, 47);
    EXPECT_TRUE(level->toolTip().startsWith("32767\nLivello del personaggio"));

    // The pointer over the level: the tooltip shows the whole figure.
    QHelpEvent help(QEvent::ToolTip, level->rect().center(),
                    level->mapToGlobal(level->rect().center()));
    QApplication::sendEvent(level, &help);
    EXPECT_TRUE(QToolTip::text().startsWith("32767\n"));
    QToolTip::hideText();
}

using HintsTest = WindowTest;

TEST_F(HintsTest, EveryFigureSaysWhatItIsOnItsCaptionAndItsBox) {
    QStringList hints;
    for (const ValueBox* box : window_->findChildren<ValueBox*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QString hint = box->toolTip();
        EXPECT_GE(hint.size(), 20) << hint.toStdString();
        for (const QString& line : hint.split(u'\n'))
            EXPECT_LE(line.size(), 70) << line.toStdString();
        hints << hint;
        // Its caption, where it has one, says the same to the pointer; screen readers hear the
        // caption's words in the box's name, and the hint as the box's description, in one piece
        // (the tooltip only breaks it into short lines).
        for (const QLabel* caption : box->parentWidget()->findChildren<QLabel*>()) {
            if (caption->buddy() != box) continue;
            EXPECT_EQ(caption->toolTip(), hint);
            EXPECT_TRUE(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(caption))
                            ->state()
                            .invisible);
        }
        EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<ValueBox*>(box))
                      ->text(QAccessible::Description),
                  QString(hint).replace(u'\n', u' '));
    }
    EXPECT_EQ(hints.size(), 47);
    hints.removeDuplicates();
    EXPECT_EQ(hints.size(), 46);  // the two secondary skills share theirs

    struct Case {
        const char* caption;
        std::vector<const char*> says;
    };
    // clang-format off
    const Case cases[] = {
        {"Caption_Special_3",      {"Tiro resistenza (TR)", "Essenza", "IN"}},
        {"Caption_Special_6",      {"Tiro resistenza (TR)", "malattie", "CO"}},
        {"Caption_Special_2",      {"Bonus Difensivo (BD)"}},
        {"Caption_VariousSkill_1", {"Punti ferita (PF)"}},
        {"Caption_Manoeuvre_4",    {"corazza di piastre", "FR", "-60"}},
        {"Caption_Stat_3",         {"Essenza", "Mago"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const QString tip = Get(c.caption)->toolTip().replace(u'\n', u' ');
        for (const char* part : c.says) {
            EXPECT_TRUE(tip.contains(QString::fromUtf8(part)))
                << c.caption << ": " << tip.toStdString();
        }
    }

    // The frame whose caption names its two figures in short says which is which.
    EXPECT_EQ(Get("Frame12")->toolTip(),
              "Punti magia (a sinistra) e liste di incantesimi conosciute (a destra)");

    // The pointer resting on a caption shows its hint.
    QWidget* caption = Get("Caption_Special_3");
    QHelpEvent help(QEvent::ToolTip, caption->rect().center(),
                    caption->mapToGlobal(caption->rect().center()));
    QApplication::sendEvent(caption, &help);
    EXPECT_EQ(QToolTip::text(), caption->toolTip());
    QToolTip::hideText();
}

TEST_F(HintsTest, RosterBoxIsALegendOfItsColumnsAndResetSaysHowToTakeItBack) {
    // The header's columns and the armour codes, written down from the roster's design. The
    // tooltip breaks long lines; the screen reader's description does not.
    const QString legend = Get("RTBox1")->toolTip().simplified();
    for (const char* column : {"Razza Prof.", "Lvl.", "BO", "BD Ag", "PF", "TA:MM", "IB / ID",
                               "Per/Nsc", "PM/Lst", "Fr / Cav", "Es.Fl.Vl.Ml"}) {
        EXPECT_TRUE(legend.contains(QString::fromUtf8(column) + ':')) << column;
    }
    for (const char* code : {"NA nessuna", "CG cuoio grezzo", "CR cuoio rinforzato",
                             "CM corazza di maglia", "CP corazza di piastre"}) {
        EXPECT_TRUE(legend.contains(QString::fromUtf8(code))) << code;
    }
    // A screen reader hears how Tab works in the box and the key that reads the legend out, not
    // the legend itself on every entry to the box.
    const QString description =
        QAccessible::queryAccessibleInterface(Get("RTBox1"))->text(QAccessible::Description);
    EXPECT_TRUE(description.startsWith("Tab inserisce")) << description.toStdString();
    EXPECT_TRUE(description.endsWith("Alt+L legge la legenda delle colonne"))
        << description.toStdString();
    EXPECT_FALSE(description.contains("TA:MM"));

    // "<<   Reset", as the pointer reveals it.
    Play("hover");
    auto* reset = Get<QPushButton>("Command6");
    ASSERT_TRUE(reset->isVisible());
    EXPECT_TRUE(
        reset->toolTip().simplified().contains("Ctrl+Z, ovunque sia il fuoco, lo riporta com'era"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(reset)->text(QAccessible::Description),
              reset->toolTip().simplified());
}

}  // namespace
}  // namespace png::app::test
