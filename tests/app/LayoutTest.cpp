// The window as laid out: every control where the layout puts it, with its text and colours, and
// every caption and figure fitting its box.
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QWindow>
#include <cmath>
#include <vector>

#include "WindowFixture.h"
#include "app/Layout.h"
#include "app/Widgets.h"
#include "app/WindowPlacement.h"

namespace png::app::test {
namespace {

int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

QRect PxRect(int x, int y, int w, int h) {
    return QRect(QPoint(Px(x), Px(y)), QPoint(Px(x + w) - 1, Px(y + h) - 1));
}

bool IsValueBox(const QWidget* widget) {
    auto* label = qobject_cast<const QLabel*>(widget);
    return label != nullptr && label->autoFillBackground() && label->objectName() != "Label24";
}

using LayoutTest = WindowTest;

// The controls the window builds: the frames, the figure rows' captions and value boxes, the other
// controls and the option buttons, each once, and nothing else (the lists' own parts aside).
TEST_F(LayoutTest, EveryControlOfTheLayoutIsBuiltOnce) {
    int expected = kFrameCount + kControlCount + kOptionCount;
    for (const FigureRow& row : kFigureRows) expected += row.caption_w > 0 ? 2 : 1;
    QStringList names;
    for (const QWidget* child : window_->findChildren<QWidget*>()) {
        // The announcer is no control of the layout: it has no size, and nothing shows of it.
        if (qobject_cast<const Announcer*>(child) != nullptr) continue;
        const QWidget* parent = child->parentWidget();
        if (parent == window_.get() || qobject_cast<const QGroupBox*>(parent) != nullptr) {
            names << child->objectName();
        }
    }
    EXPECT_EQ(names.size(), expected);
    names.removeDuplicates();
    EXPECT_EQ(names.size(), expected) << "two controls share a name";
}

// Each option button, clicked, takes the option whose caption it shows: the sheet and the controls
// then stand as the engine's own handler leaves them for the option of that caption. A button
// built with another option's caption, or wired to another option, fails here.
TEST_F(LayoutTest, EachOptionButtonTakesTheOptionItsCaptionNames) {
    // A warrior of a race with background points: every option changes something of its own.
    Play("race Nano\nprofession Guerriero");
    QStringList captions;
    for (int i = 0; i < kOptionCount; ++i) {
        const auto* button = Get<QAbstractButton>(QStringLiteral("Command1_%1").arg(i));
        SCOPED_TRACE(button->text().toStdString());
        captions << button->text();
        int option = 0;
        while (option < kOptionCount &&
               button->text().toStdString() != Engine::OptionCaption(OptionAt(option))) {
            ++option;
        }
        ASSERT_LT(option, kOptionCount) << "a caption that names no option";
        // Options draw nothing, so the engine that runs the handler needs no random values.
        png::test::CountingRandom no_draws;
        Engine expected(no_draws, engine_.state());
        ASSERT_EQ(expected.TakeBackgroundOption(option), ClickOutcome::kTaken);
        Play(QStringLiteral("click Command1 %1").arg(i).toStdString());
        EXPECT_EQ(engine_.sheet(), expected.sheet());
        EXPECT_EQ(engine_.state().vars, expected.state().vars);
        EXPECT_EQ(engine_.controls(), expected.controls());
        // Back to the character before the click, for the next button.
        QTest::keyClick(Get("List1"), Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(Get("Command1_0")->isEnabled());
    }
    captions.removeDuplicates();
    EXPECT_EQ(captions.size(), kOptionCount) << "two buttons show the same option";
}

// The option buttons read, left to right and top to bottom, in the order of their options, which
// is the order the Tab key takes them in: a button put at another option's place fails here.
TEST(OptionButtonPlaces, FollowTheOrderOfTheirOptions) {
    for (std::size_t i = 1; i < kOptionButtons.size(); ++i) {
        const TwipRect& before = kOptionButtons[i - 1].rect;
        const TwipRect& after = kOptionButtons[i].rect;
        SCOPED_TRACE(Engine::OptionCaption(kOptionButtons[i].key));
        EXPECT_TRUE(after.y == before.y ? after.x > before.x : after.y > before.y);
    }
}

// Every control lies wholly inside its frame, and every frame inside the window (but the invisible
// hot area of "<<   Reset", which runs past the window's right edge); no two buttons of a frame
// overlap, so a click lands on one button only, and no two value boxes either; neighbours at most
// share a border.
TEST_F(LayoutTest, EveryControlLiesInsideItsFrameAndNoTwoButtonsOrBoxesOverlap) {
    std::vector<const QWidget*> placed;
    for (const QWidget* child : window_->findChildren<QWidget*>()) {
        const QWidget* parent = child->parentWidget();
        if (parent != window_.get() && qobject_cast<const QGroupBox*>(parent) == nullptr) continue;
        if (qobject_cast<const Announcer*>(child) != nullptr) {
            EXPECT_TRUE(child->geometry().isEmpty());
            continue;
        }
        SCOPED_TRACE(child->objectName().toStdString());
        placed.push_back(child);
        if (child->objectName() == "Label25") continue;
        EXPECT_TRUE(parent->rect().contains(child->geometry()))
            << "outside " << parent->objectName().toStdString();
    }
    const auto kind = [](const QWidget* widget) {
        if (qobject_cast<const QAbstractButton*>(widget) != nullptr) return 1;
        return IsValueBox(widget) ? 2 : 0;
    };
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const QWidget* a = placed[i];
            const QWidget* b = placed[j];
            if (kind(a) == 0 || kind(a) != kind(b) || a->parentWidget() != b->parentWidget()) {
                continue;
            }
            const QRect common = a->geometry().intersected(b->geometry());
            // Neighbours laid out edge to edge may share one pixel of border.
            EXPECT_TRUE(common.isEmpty() || std::min(common.width(), common.height()) <= 1)
                << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
        }
    }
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
        EXPECT_EQ(box->accessibleDescription(), box->toolTip().replace(u'\n', u' '));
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
    const QWidget* level_frame = Get("Frame9");
    EXPECT_EQ(level_frame->childAt(Px(130), Px(300))->objectName(), "Command2");
    EXPECT_EQ(level_frame->childAt(Px(720), Px(300))->objectName(), "Command3");
    EXPECT_EQ(level_frame->childAt(Px(480), Px(300))->objectName(), "Level");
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
