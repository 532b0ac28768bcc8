// What a screen reader is told about the window: names that say what a control is, the figures
// as values that follow the sheet, the label relations, and the actions.
#include <QAccessible>
#include <QTest>

#include "WindowFixture.h"
#include "app/Layout.h"

namespace png::app::test {
namespace {

class AccessibilityTest : public WindowTest {
  protected:
    QAccessibleInterface* Of(const QString& name) const {
        return QAccessible::queryAccessibleInterface(Get(name));
    }
    QString Name(const QString& name) const { return Of(name)->text(QAccessible::Name); }
    QString Value(const QString& name) const { return Of(name)->text(QAccessible::Value); }
};

TEST_F(AccessibilityTest, ValueBoxesAreNamedForWhatTheyShowWithTheFigureAsValue) {
    struct Case {
        const char* box;
        const char* name;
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
        EXPECT_EQ(box->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(box->text(QAccessible::Value), TextOf(c.box));
        EXPECT_EQ(box->text(QAccessible::Description), TextOf(c.box));
    }
    EXPECT_EQ(Value("Level"), "1");
    EXPECT_EQ(Value("Label24"), "60");
    // A caption is the label of its box (as its frame is).
    bool labelled = false;
    for (const auto& relation : Of("Manoeuvre_1")->relations(QAccessible::Label)) {
        labelled |= relation.first->object() == Get("Caption_Manoeuvre_1");
    }
    EXPECT_TRUE(labelled);
}

TEST_F(AccessibilityTest, FiguresAndNamesFollowTheSheet) {
    // The events that tell a screen reader of each change need a desktop's accessibility bus;
    // scripts/check-accessibility listens for them.
    Play("click Command3");
    EXPECT_EQ(Value("Level"), "2");
    EXPECT_EQ(Of("Level")->text(QAccessible::Description), "2");

    Play("race Nano\nprofession Guerriero");
    // "FR" is rolled again until it reaches the threshold of 60; no roll exceeds 102.
    const int strength = Value("Stat_0").toInt();
    EXPECT_GE(strength, 60);
    EXPECT_LE(strength, 102);
    // Nano's secondary skills and the weapon rows: each box is called what its caption says.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QString weapon = TextOf(QString("WeaponCaption_%1").arg(i));
        EXPECT_TRUE(weapon.startsWith(QString("Arma %1° (").arg(i + 1))) << weapon.toStdString();
        EXPECT_EQ(Name(QString("Offense_%1").arg(i)), weapon);
        const QString skill = TextOf(QString("SecondarySkillName_%1").arg(i + 2));
        EXPECT_FALSE(skill.isEmpty());
        EXPECT_EQ(Name(QString("VariousSkill_%1").arg(i + 2)), skill);
    }
    // A race without secondary skills gives the boxes their plain names back.
    Play("race Hobbit");
    EXPECT_EQ(TextOf("SecondarySkillName_2"), "");
    EXPECT_EQ(Name("VariousSkill_2"), "Abilità Secondaria 1");
    EXPECT_EQ(Name("VariousSkill_3"), "Abilità Secondaria 2");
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
        EXPECT_EQ(Of(button)->text(QAccessible::Description), tip);
        hints << tip;
    }
    hints.removeDuplicates();
    EXPECT_EQ(hints.size(), kOptionCount);
    EXPECT_TRUE(Get("Command1_0")->toolTip().contains("FR"));
    EXPECT_TRUE(Get("Command1_18")->toolTip().contains("prima arma"));
    const QString threshold = Get("Label24")->toolTip().simplified();
    EXPECT_TRUE(threshold.contains("Un clic la alza di 2")) << threshold.toStdString();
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
