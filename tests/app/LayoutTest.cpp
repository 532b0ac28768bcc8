// The window as laid out: every control where the layout puts it, with its text and colours, and
// every caption and figure fitting its box.
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QScreen>
#include <QTextDocument>
#include <QWindow>
#include <cmath>

#include "WindowFixture.h"
#include "app/Widgets.h"
#include "app/WindowPlacement.h"

namespace png::app::test {
namespace {

// The y of row k in a figure frame.
constexpr int R(int k) { return 240 + 240 * k; }

struct Placed {
    const char* name;
    const char* parent;  // "Form1" for the window itself
    int x, y, w, h;      // twips
    const char* text;    // the text at start-up
};

// Every control, written down from the window's design (not from the program's tables).
// clang-format off
const Placed kExpected[] = {
    // name                   parent     x     y     w     h     text
    {"List1",                 "Form1",   120,    0, 3732, 2892, ""},
    {"List2",                 "Form1",   120, 3000,  975, 1200, ""},
    {"RTBox1",                "Form1",   120, 5640, 9372,  732, ""},
    {"Command4",              "Form1",  8040, 5280,  732,  312, "Inserisci"},
    {"Command5",              "Form1",  8760, 5280,  732,  312, "Stampa"},
    {"Command6",              "Form1",  8640, 6120,  876,  312, "<<   Reset"},
    {"Label25",               "Form1",  8640, 6120,  972,  372, ""},
    {"Frame1",                "Form1",  3960,    0, 1695, 2175, "Caratteristiche"},
    {"Frame8",                "Form1",  5760,    0, 2175, 2055, ""},
    {"Frame12",               "Form1",  3960, 2280, 1695,  615, "P.Magia - Liste Inc."},
    {"Frame4",                "Form1",  5760, 2160, 2175, 1335, "Abilità Generiche"},
    {"Frame5",                "Form1",  1200, 3000, 2175, 1335, "Abilità di Sotterfugio"},
    {"Frame3",                "Form1",  3480, 3000, 2175,  855, "Bonus Offensivi"},
    {"Frame7",                "Form1",  5760, 3600, 2175,  855, "Bonus e Abilità Varie"},
    {"Frame2",                "Form1",  3480, 3960, 2175, 1575, "Movimento e Manovra"},
    {"Frame6",                "Form1",  1200, 4440, 2175, 1095, "Abilità Magiche"},
    {"Frame10",               "Form1",  5760, 4560, 2172,  975, "Abilità Secondarie"},
    {"Frame9",                "Form1",   120, 4320,  975,  615, "Livello"},
    {"Frame13",               "Form1",   120, 4920,  975,  615, "Regno"},
    {"Frame11",               "Form1",  8040,    0, 1455, 5172, " Background"},
    // Frame1
    {"Caption_Stat_0",        "Frame1",  120, R(0),  375,  255, "FR"},
    {"Caption_Stat_1",        "Frame1",  120, R(1),  375,  255, "AG"},
    {"Caption_Stat_2",        "Frame1",  120, R(2),  375,  255, "CO"},
    {"Caption_Stat_3",        "Frame1",  120, R(3),  375,  255, "IN"},
    {"Caption_Stat_4",        "Frame1",  120, R(4),  375,  255, "IT"},
    {"Caption_Stat_5",        "Frame1",  120, R(5),  375,  255, "PR"},
    {"Caption_Stat_6",        "Frame1",  120, R(6),  375,  255, "AS"},
    {"Stat_0",                "Frame1",  480, R(0),  375,  255, "0"},
    {"Stat_1",                "Frame1",  480, R(1),  375,  255, "0"},
    {"Stat_2",                "Frame1",  480, R(2),  375,  255, "0"},
    {"Stat_3",                "Frame1",  480, R(3),  375,  255, "0"},
    {"Stat_4",                "Frame1",  480, R(4),  375,  255, "0"},
    {"Stat_5",                "Frame1",  480, R(5),  375,  255, "0"},
    {"Stat_6",                "Frame1",  480, R(6),  375,  255, "0"},
    {"StatBonus_0",           "Frame1", 1080, R(0),  495,  255, "0"},
    {"StatBonus_1",           "Frame1", 1080, R(1),  495,  255, "0"},
    {"StatBonus_2",           "Frame1", 1080, R(2),  495,  255, "0"},
    {"StatBonus_3",           "Frame1", 1080, R(3),  495,  255, "0"},
    {"StatBonus_4",           "Frame1", 1080, R(4),  495,  255, "0"},
    {"StatBonus_5",           "Frame1", 1080, R(5),  495,  255, "0"},
    {"Label24",               "Frame1", 1320, 1920,  372,  252, "60"},
    // Frame8
    {"Caption_Special_0",     "Frame8",  120, R(0), 1332,  252, "Incantesimi Base"},
    {"Caption_Special_1",     "Frame8",  120, R(1), 1215,  255, "Leadership"},
    {"Caption_Special_2",     "Frame8",  120, R(2), 1215,  255, "Bonus Difensivo"},
    {"Caption_Special_3",     "Frame8",  120, R(3), 1215,  255, "TR Essenza"},
    {"Caption_Special_4",     "Frame8",  120, R(4), 1215,  255, "TR Flusso"},
    {"Caption_Special_5",     "Frame8",  120, R(5), 1215,  255, "TR Veleni"},
    {"Caption_Special_6",     "Frame8",  120, R(6), 1215,  255, "TR Malattie"},
    {"Special_0",             "Frame8", 1560, R(0),  495,  255, "0"},
    {"Special_1",             "Frame8", 1560, R(1),  495,  255, "0"},
    {"Special_2",             "Frame8", 1560, R(2),  495,  255, "0"},
    {"Special_3",             "Frame8", 1560, R(3),  495,  255, "0"},
    {"Special_4",             "Frame8", 1560, R(4),  495,  255, "0"},
    {"Special_5",             "Frame8", 1560, R(5),  495,  255, "0"},
    {"Special_6",             "Frame8", 1560, R(6),  495,  255, "0"},
    // Frame12
    {"PowerPoints",           "Frame12", 120,  240,  615,  255, "0"},
    {"SpellLists",            "Frame12", 960,  240,  615,  255, "0"},
    // Frame4
    {"Caption_GeneralSkill_0", "Frame4", 120, R(0),  975,  255, "Arrampicarsi"},
    {"Caption_GeneralSkill_1", "Frame4", 120, R(1),  975,  255, "Cavalcare"},
    {"Caption_GeneralSkill_2", "Frame4", 120, R(2),  975,  255, "Nuotare"},
    {"Caption_GeneralSkill_3", "Frame4", 120, R(3), 1095,  255, "Seguire tracce"},
    {"GeneralSkill_0",        "Frame4", 1560, R(0),  495,  255, "0"},
    {"GeneralSkill_1",        "Frame4", 1560, R(1),  495,  255, "0"},
    {"GeneralSkill_2",        "Frame4", 1560, R(2),  495,  255, "0"},
    {"GeneralSkill_3",        "Frame4", 1560, R(3),  495,  255, "0"},
    // Frame5
    {"Caption_SubterfugeSkill_0", "Frame5", 120, R(0), 1572, 252, "Cogliere alle spalle"},
    {"Caption_SubterfugeSkill_1", "Frame5", 120, R(1), 1335, 255, "Nascondersi"},
    {"Caption_SubterfugeSkill_2", "Frame5", 120, R(2), 1335, 255, "Scassinare"},
    {"Caption_SubterfugeSkill_3", "Frame5", 120, R(3), 1575, 255, "Disattivare trappole"},
    {"SubterfugeSkill_0",     "Frame5", 1560, R(0),  492,  252, "0"},
    {"SubterfugeSkill_1",     "Frame5", 1560, R(1),  495,  255, "0"},
    {"SubterfugeSkill_2",     "Frame5", 1560, R(2),  495,  255, "0"},
    {"SubterfugeSkill_3",     "Frame5", 1560, R(3),  495,  255, "0"},
    // Frame3
    {"WeaponCaption_0",       "Frame3",  120, R(0), 1335,  255, "Arma 1°"},
    {"WeaponCaption_1",       "Frame3",  120, R(1), 1335,  255, "Arma 2°"},
    {"Offense_0",             "Frame3", 1560, R(0),  495,  255, "0"},
    {"Offense_1",             "Frame3", 1560, R(1),  495,  255, "0"},
    // Frame7
    {"Caption_VariousSkill_0", "Frame7", 120, R(0), 1335,  255, "Percezione"},
    {"Caption_VariousSkill_1", "Frame7", 120, R(1), 1335,  255, "Resistenza Fisica"},
    {"VariousSkill_0",        "Frame7", 1560, R(0),  495,  255, "0"},
    {"VariousSkill_1",        "Frame7", 1560, R(1),  495,  255, "0"},
    // Frame2
    {"Caption_Manoeuvre_0",   "Frame2",  120, R(0), 1455,  255, "Nesuna Armatura"},
    {"Caption_Manoeuvre_1",   "Frame2",  120, R(1), 1335,  255, "Cuoio Grezzo"},
    {"Caption_Manoeuvre_2",   "Frame2",  120, R(2), 1335,  255, "Cuoio Rinforzato"},
    {"Caption_Manoeuvre_3",   "Frame2",  120, R(3), 1335,  255, "Corazza di Maglia"},
    {"Caption_Manoeuvre_4",   "Frame2",  120, R(4), 1335,  255, "Corazza di Piastre"},
    {"Manoeuvre_0",           "Frame2", 1560, R(0),  495,  255, "0"},
    {"Manoeuvre_1",           "Frame2", 1560, R(1),  495,  255, "0"},
    {"Manoeuvre_2",           "Frame2", 1560, R(2),  495,  255, "0"},
    {"Manoeuvre_3",           "Frame2", 1560, R(3),  495,  255, "0"},
    {"Manoeuvre_4",           "Frame2", 1560, R(4),  495,  255, "0"},
    // Frame6
    {"Caption_MagicalSkill_0", "Frame6", 120, R(0), 1335,  255, "Lettura Rune"},
    {"Caption_MagicalSkill_1", "Frame6", 120, R(1), 1455,  255, "Uso Oggetti Magici"},
    {"Caption_MagicalSkill_2", "Frame6", 120, R(2), 1335,  255, "Incantesimi Diretti"},
    {"MagicalSkill_0",        "Frame6", 1560, R(0),  495,  255, "0"},
    {"MagicalSkill_1",        "Frame6", 1560, R(1),  495,  255, "0"},
    {"MagicalSkill_2",        "Frame6", 1560, R(2),  495,  255, "0"},
    // Frame10: rows at 240 and 600
    {"SecondarySkillName_2",  "Frame10", 120,  240, 1335,  255, ""},
    {"SecondarySkillName_3",  "Frame10", 120,  600, 1335,  255, ""},
    {"VariousSkill_2",        "Frame10",1560,  240,  495,  255, "0"},
    {"VariousSkill_3",        "Frame10",1560,  600,  495,  255, "0"},
    // Frame9
    {"Command2",              "Frame9",  120,  240,  255,  255, "-"},
    {"Level",                 "Frame9",  240,  240,  495,  255, "1"},
    {"Command3",              "Frame9",  600,  240,  255,  255, "+"},
    // Frame13
    {"RealmName",             "Frame13", 120,  240,  735,  255, ""},
    // Frame11
    {"Caption_BackgroundPoints", "Frame11", 120, 240, 615,  255, "Punti"},
    {"BackgroundPoints",      "Frame11", 840,  240,  495,  255, "0"},
    {"Command1_0",            "Frame11", 120,  600,  615,  372, "+2 FR"},
    {"Command1_1",            "Frame11", 720,  600,  615,  372, "+2 AG"},
    {"Command1_2",            "Frame11", 120,  960,  615,  372, "+2 CO"},
    {"Command1_3",            "Frame11", 720,  960,  615,  372, "+2 IN"},
    {"Command1_4",            "Frame11", 120, 1320,  615,  372, "+2 IT"},
    {"Command1_5",            "Frame11", 720, 1320,  615,  372, "+2 PR"},
    {"Command1_6",            "Frame11", 120, 1680, 1215,  255, "+10 Movimento"},
    {"Command1_7",            "Frame11", 120, 1920, 1215,  255, "+5 Armi"},
    {"Command1_8",            "Frame11", 120, 2160, 1215,  255, "+5 Generiche"},
    {"Command1_9",            "Frame11", 120, 2400, 1215,  255, "+5 Sotterfugio"},
    {"Command1_10",           "Frame11", 120, 2640, 1215,  255, "+5 Magiche"},
    {"Command1_11",           "Frame11", 120, 2880, 1215,  255, "+5 BO/BD"},
    {"Command1_12",           "Frame11", 120, 3120, 1215,  495, "+10 Perc./Tracce"},
    {"Command1_13",           "Frame11", 120, 3600, 1215,  255, "+3 PF/Grado"},
    {"Command1_14",           "Frame11", 120, 3840, 1215,  255, "+10 Leadership"},
    {"Command1_15",           "Frame11", 120, 4080, 1215,  255, "+1 Lista Inc."},
    {"Command1_16",           "Frame11", 120, 4320, 1215,  255, "+10 TR"},
    {"Command1_17",           "Frame11", 120, 4560,  615,  495, "Add. +2"},
    {"Command1_18",           "Frame11", 720, 4560,  615,  495, "Arma +15"},
};
// clang-format on

int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

QRect PxRect(int x, int y, int w, int h) {
    return QRect(QPoint(Px(x), Px(y)), QPoint(Px(x + w) - 1, Px(y + h) - 1));
}

QString TextOfWidget(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(widget)) return frame->title();
    return {};
}

bool IsValueBox(const QWidget* widget) {
    auto* label = qobject_cast<const QLabel*>(widget);
    return label != nullptr && label->autoFillBackground() && label->objectName() != "Label24";
}

using LayoutTest = WindowTest;

TEST_F(LayoutTest, EveryControlSitsWhereTheLayoutPutsItWithItsText) {
    for (const Placed& row : kExpected) {
        SCOPED_TRACE(row.name);
        const QWidget* widget = Get(QString::fromUtf8(row.name));
        if (widget == nullptr) continue;
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromUtf8(row.parent));
        EXPECT_EQ(widget->geometry(), PxRect(row.x, row.y, row.w, row.h));
        EXPECT_EQ(TextOfWidget(widget), QString::fromUtf8(row.text));
    }
    // Nothing on the window that the layout does not name (the lists' own parts aside).
    int named = 0;
    for (const QWidget* child : window_->findChildren<QWidget*>()) {
        const QWidget* parent = child->parentWidget();
        if (parent == window_.get() || qobject_cast<const QGroupBox*>(parent) != nullptr) ++named;
    }
    EXPECT_EQ(named, static_cast<int>(std::size(kExpected)));
}

TEST_F(LayoutTest, WindowIsFixedWithCaptionColoursAndNoMinimiseOrMaximise) {
    EXPECT_EQ(window_->objectName(), "Form1");
    EXPECT_EQ(window_->windowTitle(), "Generatore Automatico PNG Tavro");
    // Where it opens depends on the screen (WindowOpensWhollyInsideTheScreen).
    EXPECT_EQ(window_->size(), PxRect(1296, 1488, 9564, 6468).size());
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
    const Qt::WindowFlags flags = window_->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Get("List1")->toolTip(), "Razza");
    EXPECT_EQ(Get("List2")->toolTip(), "Professione");
    EXPECT_EQ(Get("Frame4")->toolTip(), "Abilità Generiche");
    EXPECT_TRUE(Get<QPushButton>("Command3")->isDefault());
    EXPECT_FALSE(Get("Command6")->isVisible());
    auto* roster = Get<QPlainTextEdit>("RTBox1");
    EXPECT_EQ(roster->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(roster->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(roster->isReadOnly());
}

TEST_F(LayoutTest, ColoursAsDrawn) {
    // The picture has the screen's pixels, which are more than the window's at a scale factor.
    const QImage image = window_->grab().toImage();
    const auto pixel = [&](QPoint p) {
        return image.pixelColor((QPointF(p) * image.devicePixelRatio()).toPoint());
    };
    const auto at = [&](const char* name, QPoint local) {
        return pixel(Get(name)->mapTo(window_.get(), local));
    };
    // The window between the race list and the first frame.
    EXPECT_EQ(pixel(QPoint(Px(3900), Px(1500))), QColor(192, 192, 192));
    // A value box: black inside, its figure in white.
    EXPECT_EQ(at("Stat_0", QPoint(2, 2)), QColor(Qt::black));
    const QImage box = Get("Level")->grab().toImage();
    bool white = false;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 4; x < box.width() - 4; ++x) white |= box.pixelColor(x, y) == Qt::white;
    }
    EXPECT_TRUE(white);
    // The lists: black.
    EXPECT_EQ(at("List2", QPoint(40, 70)), QColor(Qt::black));
    // The roll-threshold label: grey figure on the frame's own grey, no border.
    auto* threshold = Get<QLabel>("Label24");
    EXPECT_EQ(threshold->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    EXPECT_FALSE(threshold->autoFillBackground());
    EXPECT_EQ(threshold->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(threshold->alignment(), Qt::AlignCenter);
}

TEST_F(LayoutTest, ValueBoxesAreBorderedCentredAndNamedForWhatTheyShow) {
    struct Case {
        const char* box;
        const char* what;
    };
    // clang-format off
    const Case cases[] = {
        {"Stat_0", "FR"}, {"StatBonus_5", "Bonus PR"}, {"Manoeuvre_1", "Cuoio Grezzo"},
        {"Offense_0", "Arma 1°"}, {"VariousSkill_3", "Abilità Secondaria 2"},
        {"Special_6", "TR Malattie"}, {"Level", "Livello"}, {"PowerPoints", "Punti Magia"},
        {"SpellLists", "Liste Incantesimi"}, {"BackgroundPoints", "Punti"}, {"RealmName", "Regno"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = Get<QLabel>(c.box);
        EXPECT_EQ(box->accessibleName(), QString::fromUtf8(c.what));
        EXPECT_EQ(box->accessibleDescription(), box->text());
    }
    int boxes = 0;
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
        if (!IsValueBox(label)) continue;
        SCOPED_TRACE(label->objectName().toStdString());
        ++boxes;
        EXPECT_EQ(label->frameShape(), QFrame::Box);
        EXPECT_EQ(label->frameShadow(), QFrame::Plain);
        EXPECT_EQ(label->lineWidth(), 1);
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::black));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_FALSE(label->accessibleName().isEmpty());
    }
    EXPECT_EQ(boxes, 47);
}

TEST_F(LayoutTest, HotAreaLiesBelowEveryControlAndButtonsAboveTheLevel) {
    EXPECT_EQ(window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).front()->objectName(),
              "Label25");
    const QWidget* frame9 = Get("Frame9");
    EXPECT_EQ(frame9->childAt(Px(130), Px(300))->objectName(), "Command2");
    EXPECT_EQ(frame9->childAt(Px(720), Px(300))->objectName(), "Command3");
    EXPECT_EQ(frame9->childAt(Px(480), Px(300))->objectName(), "Level");
    // Where the text box covers the hot area, the text box takes the pointer.
    EXPECT_TRUE(Get("RTBox1")->isAncestorOf(window_->childAt(Px(9000), Px(6200))));
    EXPECT_EQ(window_->childAt(Px(9540), Px(6200))->objectName(), "Label25");
}

// Pixels of `text` in the widget's font.
int Width(const QWidget* widget, const QString& text) {
    return widget->fontMetrics().horizontalAdvance(text);
}

TEST_F(LayoutTest, EveryCaptionAndFigureFitsItsBox) {
    // Fixed captions fit what their value box leaves visible of them.
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
        if (!label->objectName().startsWith("Caption_")) continue;
        SCOPED_TRACE(label->objectName().toStdString());
        const QString box_name = label->objectName().mid(8);
        const QWidget* box = Get(box_name);
        const int visible = std::min(label->width(), box->x() - label->x());
        EXPECT_LE(Width(label, label->text()), visible);
    }
    // Captions that are data, at their longest.
    EXPECT_LE(Width(Get("WeaponCaption_0"), "Arma 1° (FR) + 15"), Get("WeaponCaption_0")->width());
    EXPECT_LE(Width(Get("WeaponCaption_1"), "Arma 2° (AG)"), Get("WeaponCaption_1")->width());
    for (const char* name : {"Incantesimi Bardi", "BO su Cammelli", "Procurarsi Cibo"}) {
        EXPECT_LE(Width(Get("SecondarySkillName_2"), name), Get("SecondarySkillName_2")->width());
    }
    // Figures at their widest: the 16-bit extreme, marked figures, the realms.
    struct Case {
        const char* box;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {"Offense_0", "-32768"}, {"Offense_0", "57*"},   {"Special_2", "-32768"},
        {"VariousSkill_1", "-32768"}, {"StatBonus_0", "-32768"}, {"Stat_0", "102"},
        {"SubterfugeSkill_0", "-32768"}, {"PowerPoints", "-32768"}, {"PowerPoints", "360 + 2"},
        {"SpellLists", "-32768"}, {"BackgroundPoints", "-32768"}, {"RealmName", "Essenza"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const auto* box = Get<QLabel>(c.box);
        EXPECT_LE(Width(box, QString::fromUtf8(c.text)), box->contentsRect().width()) << c.text;
    }
    // The level shows between its buttons, which cover the ends of its box.
    const QWidget* level = Get("Level");
    EXPECT_LE(Width(level, "99"), Get("Command3")->x() - Get("Command2")->geometry().right() - 1);
    // Button texts fit, on two lines where the button is tall enough for two.
    for (const WrapButton* button : window_->findChildren<WrapButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        const QRect room = button->TextRect();
        const QRect needed = button->fontMetrics().boundingRect(
            room, Qt::AlignCenter | Qt::TextWordWrap, button->text());
        EXPECT_LE(needed.width(), room.width());
        EXPECT_LE(needed.height(), button->height());
    }
}

// The tests run once more at the scale factors 1.5 and 2 (QT_SCALE_FACTOR): the layout in window
// pixels stays as it is, the screen's pixels grow by the factor.
TEST_F(LayoutTest, WindowScalesWithTheScreen) {
    const double factor =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    ASSERT_GT(factor, 0.0);
    EXPECT_DOUBLE_EQ(window_->devicePixelRatio(), factor);
    const QImage image = window_->grab().toImage();
    EXPECT_NEAR(image.width(), window_->width() * factor, 1.0);
    EXPECT_NEAR(image.height(), window_->height() * factor, 1.0);
}

// The tests also run on a 1280 by 1024 screen at scale factor 2 (window_test.small_screen), where
// the layout position would put the window's right and bottom edges off the screen.
TEST_F(LayoutTest, WindowOpensWhollyInsideTheScreen) {
    const QRect available = window_->screen()->availableGeometry();
    const QRect frame = window_->frameGeometry();
    const QMargins margins = window_->windowHandle()->frameMargins();
    const QRect laid_out = PxRect(1296, 1488, 9564, 6468).marginsAdded(margins);
    SCOPED_TRACE(QString("screen %1,%2 %3x%4, window frame %5,%6 %7x%8")
                     .arg(available.x())
                     .arg(available.y())
                     .arg(available.width())
                     .arg(available.height())
                     .arg(frame.x())
                     .arg(frame.y())
                     .arg(frame.width())
                     .arg(frame.height())
                     .toStdString());
    EXPECT_EQ(frame.size(), laid_out.size());
    // Across and down alike: at the layout position where that lies inside the screen, else
    // inside it, or, where the window is larger than the screen, from the screen's first pixel.
    struct Axis {
        const char* what;
        int at, laid_out_at, length, screen_at, screen_length;
    };
    const Axis axes[] = {
        {"across", frame.x(), laid_out.x(), frame.width(), available.x(), available.width()},
        {"down", frame.y(), laid_out.y(), frame.height(), available.y(), available.height()},
    };
    for (const Axis& a : axes) {
        SCOPED_TRACE(a.what);
        const int screen_end = a.screen_at + a.screen_length;
        if (a.laid_out_at >= a.screen_at && a.laid_out_at + a.length <= screen_end) {
            EXPECT_EQ(a.at, a.laid_out_at);
        } else if (a.length <= a.screen_length) {
            EXPECT_GE(a.at, a.screen_at);
            EXPECT_LE(a.at + a.length, screen_end);
        } else {
            EXPECT_EQ(a.at, a.screen_at);
        }
    }
}

TEST(WindowPlacement, MovesTheWindowOnlyAsFarAsItMustToLieInside) {
    const QRect client(86, 99, 638, 431);  // the window's layout place
    const QMargins frame(1, 20, 1, 1);     // thin borders and a title bar
    struct Case {
        const char* what;
        QRect available;
        QPoint placed;  // where the client area goes
    };
    // clang-format off
    const Case cases[] = {
        {"fits where it is",                       {0, 0, 1280, 1024},     {86, 99}},
        {"1280x1024 at scale 2",                   {0, 0, 640, 512},       {1, 80}},
        {"a panel along the top",                  {0, 100, 1280, 924},    {86, 120}},
        {"a screen left of the origin",            {-1280, 0, 1280, 1024}, {-639, 99}},
        {"too small: frame at the top left",       {10, 10, 400, 300},     {11, 30}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = PlaceInside(client, frame, c.available);
        EXPECT_EQ(placed, QRect(c.placed, client.size()));
        if (c.available.width() >= 640 && c.available.height() >= 452) {
            EXPECT_TRUE(c.available.contains(placed.marginsAdded(frame)));
        }
    }
}

TEST_F(LayoutTest, FontIsTheProgramsOwn) {
    const QFontInfo info(Get("Stat_0")->font());
    EXPECT_EQ(info.family(), "Liberation Sans");
    EXPECT_EQ(info.pixelSize(), 10);
}

}  // namespace
}  // namespace png::app::test
