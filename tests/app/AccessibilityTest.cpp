// What a screen reader is told about the window: names that say what a control is, the figures
// as values that follow the sheet, the label relations, and the actions.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "WindowFixture.h"
#include "app/Keys.h"
#include "app/Layout.h"
#include "app/Widgets.h"

namespace png::app::test {
namespace {

class AccessibilityTest : public WindowTest {
  protected:
    QAccessibleInterface* Of(const QString& name) const {
        return QAccessible::queryAccessibleInterface(Get(name));
    }
    QString Name(const QString& name) const { return Of(name)->text(QAccessible::Name); }
    QString Value(const QString& name) const { return Of(name)->text(QAccessible::Value); }
    // Plays `lines` and returns what the window's announcer said of them (once the events at hand
    // are out, as the announcer waits for them).
    QString Said(std::string_view lines) {
        return SaidAfter([&] { Play(lines); });
    }
    // The same for `key` pressed on the race list.
    QString SaidOfKey(const char* key) {
        return SaidAfter([&] {
            Get("List1")->setFocus(Qt::TabFocusReason);
            QTest::keySequence(Get("List1"), QKeySequence(QString::fromLatin1(key)));
        });
    }
    template <typename Action>
    QString SaidAfter(Action action) {
        auto* announcer = window_->findChild<Announcer*>();
        announcer->clear();
        action();
        QCoreApplication::processEvents();
        return Of(announcer)->text(QAccessible::Name);
    }
    QAccessibleInterface* Of(QWidget* widget) const {
        return QAccessible::queryAccessibleInterface(widget);
    }
};

TEST_F(AccessibilityTest, ValueBoxesAreNamedForWhatTheyShowAndTheirFigure) {
    struct Case {
        const char* box;
        const char* what;
    };
    // clang-format off
    const Case cases[] = {
        {"Stat_0", "FR"}, {"StatBonus_1", "Bonus AG"}, {"Manoeuvre_1", "Cuoio Grezzo"},
        {"BackgroundPoints", "Punti"}, {"Level", "Livello"}, {"RealmName", "Regno"},
        {"Offense_0", "Arma 1°"}, {"VariousSkill_2", "Abilità Secondaria 1"},
        {"Label24", "Soglia di tiro"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        QAccessibleInterface* box = Of(c.box);
        EXPECT_EQ(box->role(), QAccessible::StaticText);
        const QString what = QString::fromUtf8(c.what);
        // An empty figure ("Regno" at start) leaves the name alone.
        EXPECT_EQ(box->text(QAccessible::Name),
                  TextOf(c.box).isEmpty() ? what : what + ' ' + TextOf(c.box));
        EXPECT_EQ(box->text(QAccessible::Value), TextOf(c.box));
        // What the figure means, the box's tooltip in one piece.
        EXPECT_EQ(box->text(QAccessible::Description), Get(c.box)->accessibleDescription());
        EXPECT_FALSE(box->text(QAccessible::Description).isEmpty());
    }
    EXPECT_EQ(Name("Level"), "Livello 1");
    EXPECT_EQ(Name("Label24"), "Soglia di tiro 60");
    // The captions' words are in the boxes' names: a screen reader does not read them twice.
    EXPECT_TRUE(Of("Caption_Manoeuvre_1")->state().invisible);
    EXPECT_TRUE(Of("WeaponCaption_0")->state().invisible);
}

TEST_F(AccessibilityTest, FiguresAndNamesFollowTheSheet) {
    // The events that tell a screen reader of each change need a desktop's accessibility bus;
    // scripts/check-accessibility listens for them.
    Play("click Command3");
    EXPECT_EQ(Value("Level"), "2");
    EXPECT_EQ(Name("Level"), "Livello 2");

    Play("race Nano\nprofession Guerriero");
    // "FR" is rolled again until it reaches the threshold of 60; no roll exceeds 102.
    const int strength = Value("Stat_0").toInt();
    EXPECT_GE(strength, 60);
    EXPECT_LE(strength, 102);
    EXPECT_EQ(Name("Stat_0"), "FR " + Value("Stat_0"));
    EXPECT_EQ(Name("RealmName"), "Regno " + TextOf("RealmName"));
    // Nano's secondary skills and the weapon rows: each box is called what its caption says.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QString weapon = TextOf(QString("WeaponCaption_%1").arg(i));
        EXPECT_TRUE(weapon.startsWith(QString("Arma %1° (").arg(i + 1))) << weapon.toStdString();
        const QString offense = QString("Offense_%1").arg(i);
        EXPECT_EQ(Name(offense), weapon + ' ' + TextOf(offense));
        const QString skill = TextOf(QString("SecondarySkillName_%1").arg(i + 2));
        EXPECT_FALSE(skill.isEmpty());
        const QString box = QString("VariousSkill_%1").arg(i + 2);
        EXPECT_EQ(Name(box), skill + ' ' + TextOf(box));
    }
    // A race without secondary skills gives the boxes their plain names back.
    Play("race Hobbit");
    EXPECT_EQ(TextOf("SecondarySkillName_2"), "");
    EXPECT_EQ(Name("VariousSkill_2"), "Abilità Secondaria 1 0");
    EXPECT_EQ(Name("VariousSkill_3"), "Abilità Secondaria 2 0");
}

TEST_F(AccessibilityTest, ControlsAreNamedAndTheirUseDescribed) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Generatore Automatico PNG Tavro");
    EXPECT_EQ(Name("List1"), "Razza");
    EXPECT_EQ(Of("List1")->role(), QAccessible::List);
    EXPECT_EQ(Name("List2"), "Professione");
    EXPECT_EQ(Name("RTBox1"), "Elenco dei PNG");
    EXPECT_TRUE(Of("RTBox1")->text(QAccessible::Description).contains("Ctrl+Tab"));
    for (const char* button : {"Command2", "Command3", "Command4", "Command5", "Command6"}) {
        SCOPED_TRACE(button);
        EXPECT_EQ(Of(button)->role(), QAccessible::Button);
        EXPECT_EQ(Name(button), Get<QPushButton>(button)->text());
        EXPECT_FALSE(Of(button)->text(QAccessible::Description).isEmpty());
    }
    EXPECT_EQ(Name("Command1_12"), "+10 Perc./Tracce");
    EXPECT_TRUE(Of("Label25")->state().invisible);
}

// What a click does, shown as a tooltip to the pointer and told to a screen reader alike.
TEST_F(AccessibilityTest, OptionButtonsAndTheThresholdSayWhatAClickDoes) {
    QStringList hints;
    for (int i = 0; i < kOptionCount; ++i) {
        const QString button = QString("Command1_%1").arg(i);
        SCOPED_TRACE(button.toStdString());
        const QString tip = Get(button)->toolTip();
        EXPECT_TRUE(tip.startsWith("Spende un punto per ")) << tip.toStdString();
        // Before a profession, each option says first that a profession comes first.
        EXPECT_EQ(Of(button)->text(QAccessible::Description),
                  "Prima si sceglie la professione.\n" + tip);
        hints << tip;
    }
    hints.removeDuplicates();
    EXPECT_EQ(hints.size(), kOptionCount);
    EXPECT_TRUE(Get("Command1_0")->toolTip().contains("FR"));
    EXPECT_TRUE(Get("Command1_18")->toolTip().contains("prima arma"));
    const QString threshold = Get("Label24")->toolTip().simplified();
    EXPECT_TRUE(threshold.contains("Un clic la alza di 2")) << threshold.toStdString();
}

// Each outcome said where the user is, by the announcer, which a screen reader hears as a
// notification: the figures as the sheet shows them, named as their boxes are.
TEST_F(AccessibilityTest, EveryOutcomeIsSaid) {
    EXPECT_EQ(Of(window_->findChild<Announcer*>())->role(), QAccessible::Notification);
    const QString race = Said("race Nano");
    EXPECT_EQ(race, QString("Nano: FR %1, AG %2, CO %3, IN %4, IT %5, PR %6, AS %7")
                        .arg(TextOf("Stat_0"), TextOf("Stat_1"), TextOf("Stat_2"), TextOf("Stat_3"),
                             TextOf("Stat_4"), TextOf("Stat_5"), TextOf("Stat_6")));
    EXPECT_EQ(Said("click Command3"), "Livello 2");
    EXPECT_EQ(Said("click Command3\nclick Command2"), "Livello 3. Livello 2");
    EXPECT_EQ(SaidOfKey(kUndoKey), "Annullato: livello da 3 a 2");
    EXPECT_EQ(Said("click Label24"), "Soglia di tiro 62");
    const QString profession = Said("profession Guerriero");
    EXPECT_EQ(profession,
              QString("Guerriero: Resistenza Fisica %1, %2 %3, %4 %5, Punti Magia %6, "
                      "Regno %7, %8 punti da spendere")
                  .arg(TextOf("VariousSkill_1"), TextOf("WeaponCaption_0"), TextOf("Offense_0"),
                       TextOf("WeaponCaption_1"), TextOf("Offense_1"), TextOf("PowerPoints"),
                       TextOf("RealmName"), TextOf("BackgroundPoints")));
    const int points = TextOf("BackgroundPoints").toInt();
    ASSERT_GE(points, 3);
    // The option's stat first (the window's order), then the points left.
    const QString option = Said("click Command1 0");
    EXPECT_TRUE(option.startsWith("+2 FR: FR " + TextOf("Stat_0"))) << option.toStdString();
    EXPECT_TRUE(option.endsWith(QString(", restano %1 punti").arg(points - 1)))
        << option.toStdString();
    EXPECT_EQ(Of(Get("Command1_0"))->text(QAccessible::Description).section('\n', 0, 0),
              QString("Già presa, restano %1 punti.").arg(points - 1));
    EXPECT_EQ(Of(Get("Command1_1"))->text(QAccessible::Description).section('\n', 0, 0),
              QString("Libera, restano %1 punti.").arg(points - 1));
    EXPECT_EQ(SaidOfKey(kUndoKey), "Annullato: +2 FR");
    EXPECT_EQ(SaidOfKey(kRedoKeys[0]), "Ripetuto: +2 FR");
    EXPECT_EQ(SaidOfKey(kRedoKeys[0]), "Niente da ripetere");
    EXPECT_EQ(Said("click Command4"), "Riga 1 inserita nell'elenco");
    EXPECT_EQ(Said("click Command4"), "Riga 2 inserita nell'elenco");
    EXPECT_EQ(Said("hover\nclick Command6"), "Elenco riportato alla sola intestazione");
    // The roster's steps are on the one timeline, and said as the sheet's are.
    EXPECT_EQ(SaidOfKey(kUndoKey), "Annullato: reset dell'elenco");
    EXPECT_EQ(SaidOfKey(kUndoKey), "Annullato: riga 2 inserita");
    EXPECT_EQ(SaidOfKey(kRedoKeys[0]), "Ripetuto: riga 2 inserita");
    EXPECT_EQ(SaidOfKey(kRedoKeys[0]), "Ripetuto: reset dell'elenco");
    // The last point spent: none left.
    QString last;
    for (int i = 1; i < points; ++i) last = Said(QString("click Command1 %1").arg(i).toStdString());
    EXPECT_TRUE(last.endsWith(", nessun punto rimasto")) << last.toStdString();
    // Which option the last point went to is told by the step itself.
    EXPECT_EQ(SaidOfKey(kUndoKey),
              "Annullato: " + Get<QPushButton>(QString("Command1_%1").arg(points - 1))->text());
}

// Page Up or Page Down says the level where its step, or the hold of the key, ended: once.
TEST_F(AccessibilityTest, APageKeySaysTheLevelWhereItsStepOrHoldEnds) {
    QWidget* plus = Get("Command3");
    plus->setFocus(Qt::TabFocusReason);
    const auto send = [plus](QEvent::Type type, quint64 time, bool repeat = false) {
        QKeyEvent event(type, Qt::Key_PageUp, Qt::NoModifier, QString(), repeat);
        event.setTimestamp(time);
        QApplication::sendEvent(plus, &event);
    };
    // A press and release that no server sent (no time stamp): said at the release.
    EXPECT_EQ(SaidAfter([&] {
                  send(QEvent::KeyPress, 0);
                  send(QEvent::KeyRelease, 0);
              }),
              "Livello 11");
    // A key held through the server's repeats, some marked by Qt and one not: the level is said
    // once the real release has waited in vain for a repeat.
    auto* announcer = window_->findChild<Announcer*>();
    EXPECT_EQ(SaidAfter([&] {
                  send(QEvent::KeyPress, 1000);
                  send(QEvent::KeyRelease, 1040, true);
                  send(QEvent::KeyPress, 1040, true);
                  send(QEvent::KeyRelease, 1080);
                  send(QEvent::KeyPress, 1080);
                  send(QEvent::KeyRelease, 1120);
                  EXPECT_TRUE(QTest::qWaitFor([&] { return !announcer->text().isEmpty(); }));
              }),
              "Livello 41");
    EXPECT_EQ(SaidOfKey(kUndoKey), "Annullato: livello da 11 a 41");
}

TEST_F(AccessibilityTest, PressingTheThresholdLabelStepsItAsAClickDoes) {
    QAccessibleActionInterface* actions = Of("Label24")->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{"Alt+S"});
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(TextOf("Label24"), "62");
    EXPECT_EQ(Value("Label24"), "62");
}

}  // namespace
}  // namespace png::app::test
