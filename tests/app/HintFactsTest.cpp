// The rule facts that the window's hints state, each family checked against the rules it states:
// which figures each stat's bonus feeds, the armour penalties, the power-point thresholds, the
// hit-dice cap, the options' amounts, the roll threshold's range, the prime stats and realms, and
// the roster legend's columns. A rule changed without its hint, or a hint without its rule, fails
// here.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "app/Layout.h"
#include "app/Texts.h"
#include "engine/Engine.h"
#include "rules/final/Final.h"
#include "rules/final/StatDependents.h"
#include "rules/profession/ProfessionTables.h"
#include "rules/race/Race.h"

namespace png::app::test {
namespace {

QString Hint(Field field, int index) { return QString::fromUtf8(FigureHint(field, index)); }
QString Name(int stat) { return QString::fromUtf8(kStatNames[static_cast<std::size_t>(stat)]); }

// The first number that `pattern`'s first group captures in `text`; fails the test without one.
int Number(const QString& text, const char* pattern) {
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    EXPECT_TRUE(match.hasMatch()) << pattern << " in " << text.toStdString();
    return match.captured(1).toInt();
}

// Every figure entry that any stat's bonus may feed, with the words its stat bonus's hint uses
// for it ("%1": the stat's name, for the weapons, which are marked with the stat that feeds them).
struct FedFigure {
    FigureRef figure;
    const char* words;
};
// clang-format off
const FedFigure kFedFigures[] = {
    {{Field::kManoeuvre, kNoArmour},      "senza armatura"},
    {{Field::kManoeuvre, kSoftLeather},   "cuoio grezzo"},
    {{Field::kManoeuvre, kRigidLeather},  "cuoio rinforzato"},
    {{Field::kManoeuvre, kChain},         "corazza di maglia"},
    {{Field::kManoeuvre, kPlate},         "piastre"},
    {{Field::kOffense, 0},                "armi segnate (%1)"},  // both weapons, in one phrase
    {{Field::kGeneralSkill, 0},           "Arrampicarsi"},
    {{Field::kGeneralSkill, 1},           "Cavalcare"},
    {{Field::kGeneralSkill, 2},           "Nuotare"},
    {{Field::kGeneralSkill, 3},           "Seguire tracce"},
    {{Field::kSubterfugeSkill, 1},        "Nascondersi"},
    {{Field::kSubterfugeSkill, 2},        "Scassinare"},
    {{Field::kSubterfugeSkill, 3},        "Disattivare trappole"},
    {{Field::kMagicalSkill, 0},           "Lettura Rune"},
    {{Field::kMagicalSkill, 1},           "Uso Oggetti Magici"},
    {{Field::kMagicalSkill, 2},           "Incantesimi Diretti"},
    {{Field::kVariousSkill, 0},           "Percezione"},
    {{Field::kVariousSkill, 1},           "Resistenza Fisica"},
    {{Field::kSpecial, 1},                "Leadership"},
    {{Field::kSpecial, 2},                "Bonus Difensivo"},
    {{Field::kSpecial, 3},                "TR Essenza"},
    {{Field::kSpecial, 4},                "TR Flusso"},
    {{Field::kSpecial, 5},                "TR Veleni"},
    {{Field::kSpecial, 6},                "TR Malattie"},
};
// clang-format on

// Whether the bonus of `stat` feeds `figure`, for either choice of a weapon's stat.
bool Feeds(int stat, FigureRef figure) {
    return std::ranges::any_of(kStatDependents, [&](const StatDependent& row) {
        return row.Stat == stat && row.Figure == figure;
    });
}

// A stat bonus's hint names exactly the figures that the bonus feeds; a figure's own hint names
// the one stat whose bonus it includes, or none.
TEST(HintFactsTest, StatBonusHintsNameTheFiguresThatEachBonusFeeds) {
    for (int stat = 0; stat < kBonusCount; ++stat) {
        const QString hint = Hint(Field::kStatBonus, stat);
        for (const FedFigure& fed : kFedFigures) {
            const QString words = QString::fromUtf8(fed.words).replace("%1", Name(stat));
            SCOPED_TRACE(Name(stat).toStdString() + ": " + words.toStdString());
            EXPECT_EQ(hint.contains(words), Feeds(stat, fed.figure)) << hint.toStdString();
        }
    }
    for (const FigureRow& row : kFigureRows) {
        const FigureRef figure{row.field, row.index};
        // The weapons name their stat in their captions ("AG o FR"); the bonuses are the stats'.
        if (row.field == Field::kOffense || row.field == Field::kStatBonus ||
            row.field == Field::kStat) {
            continue;
        }
        const QString hint = Hint(row.field, row.index);
        SCOPED_TRACE(hint.toStdString());
        for (int stat = 0; stat < kBonusCount; ++stat) {
            EXPECT_EQ(hint.contains(QStringLiteral("il bonus di ") + Name(stat)),
                      Feeds(stat, figure))
                << Name(stat).toStdString();
        }
    }
}

// The armour penalties, as the totals add them to a sheet of zeros.
TEST(HintFactsTest, ManoeuvreHintsStateEachArmoursPenalty) {
    SheetState zeros;
    ApplySkillTotals(zeros);
    for (int armour = 0; armour < kArmourCount; ++armour) {
        const QString hint = Hint(Field::kManoeuvre, armour);
        SCOPED_TRACE(hint.toStdString());
        const int penalty = zeros.convert.RoundedRead(zeros.sheet.Manoeuvre[armour]);
        if (penalty == 0) {
            EXPECT_FALSE(hint.contains("penalità"));
        } else {
            EXPECT_EQ(Number(hint, R"(penalità dell'armatura, (-?\d+))"), penalty);
        }
    }
}

TEST(HintFactsTest, PowerPointAndHitPointHintsStateTheirTables) {
    // "(1 da 75, 2 da 95, 3 da 100, 4 a 102)": the points per level from each threshold on.
    const QString points = Hint(Field::kPowerPoints, 0);
    std::vector<std::pair<int, int>> steps;  // threshold, points
    auto it = QRegularExpression(R"((\d+) (?:da|a) (\d+)[,)])").globalMatch(points);
    while (it.hasNext()) {
        const auto match = it.next();
        steps.emplace_back(match.captured(2).toInt(), match.captured(1).toInt());
    }
    ASSERT_FALSE(steps.empty()) << points.toStdString();
    for (int stat = 1; stat <= 102; ++stat) {
        std::optional<int> expected;
        for (const auto& [threshold, per_level] : steps) {
            if (stat >= threshold) expected = per_level;
        }
        EXPECT_EQ(PowerPointsPerLevel(stat), expected) << "at " << stat;
    }
    EXPECT_EQ(Number(points, R"(da 0 a (\d+) per livello)"), steps.back().second);

    EXPECT_EQ(Number(Hint(Field::kVariousSkill, 1), R"(al massimo (\d+)\))"), kMaxHitDice);
}

TEST(HintFactsTest, StatHintsNameThePrimeStatsAndTheRealms) {
    for (int stat = 0; stat < kStatCount; ++stat) {
        const QString hint = Hint(Field::kStat, stat);
        SCOPED_TRACE(hint.toStdString());
        bool prime = false;
        for (const ProfessionRow& profession : kProfessionTable) {
            EXPECT_EQ(hint.contains(QString::fromUtf8(profession.Name)),
                      profession.PrimeStat == stat)
                << profession.Name;
            prime |= profession.PrimeStat == stat;
        }
        if (prime) {
            EXPECT_EQ(Number(hint, R"(almeno (\d+))"), kPrimeStatTarget);
        }
        for (const Realm& realm : kRealms) {
            const QString name = QString::fromUtf8(realm.Name.data(), realm.Name.size());
            EXPECT_EQ(hint.contains(name), realm.Stat == stat) << realm.Name;
        }
    }
}

TEST(HintFactsTest, ThresholdHintStatesItsStepAndRange) {
    const QString hint = QString::fromUtf8(kThresholdTip);
    EXPECT_EQ(Number(hint, R"(alza di (\d+))"), kRollThresholdStep);
    EXPECT_EQ(Number(hint, R"(dopo (\d+) torna)"), kHighestRollThreshold);
    EXPECT_EQ(Number(hint, R"(torna a (\d+))"), kLowestRollThreshold);
}

// Each option's hint states the amount that the option adds, and a stat raise its stat and cap:
// the option is applied to a sheet of zeros and every figure it changed must have changed by it.
TEST(HintFactsTest, OptionHintsStateTheAmountsTheOptionsAdd) {
    for (int option = 0; option < kOptionCount; ++option) {
        const QString hint = QString::fromUtf8(kOptionHints[static_cast<std::size_t>(option)]);
        SCOPED_TRACE(hint.toStdString());
        SheetState state;
        const SheetState before = state;
        ApplyBackgroundOption(state, option, kGuerriero);
        std::vector<std::pair<FigureRef, double>> changed;
        for (const FieldRow& field : kFields) {
            if (!field.Number) continue;  // a caption that names the option's mark
            for (int i = field.First; i < field.Count; ++i) {
                const FigureRef figure{field.Id, i};
                const std::string& now = FigureText(state.sheet, figure);
                const std::string& was = FigureText(before.sheet, figure);
                if (now == was) continue;
                changed.emplace_back(figure,
                                     state.convert.ExactRead(now) - state.convert.ExactRead(was));
                // A mark the option appends is the one its hint quotes.
                const auto quoted = QRegularExpression(R"("(.+)\")").match(hint);
                if (quoted.hasMatch() && state.convert.ExactRead(now) == 0) {
                    EXPECT_TRUE(QString::fromStdString(now).endsWith(quoted.captured(1)));
                }
            }
        }
        const auto amount = QRegularExpression(R"((?:aggiungere|di) (\d+|una) )").match(hint);
        if (!amount.hasMatch()) continue;  // an option whose hint states no amount
        const double expected = amount.captured(1) == "una" ? 1 : amount.captured(1).toInt();
        ASSERT_FALSE(changed.empty());
        for (const auto& [figure, delta] : changed) EXPECT_EQ(delta, expected);

        const auto raise =
            QRegularExpression(R"(aumentare (\w+) di \d+ \(al massimo (\d+)\))").match(hint);
        if (!raise.hasMatch()) continue;
        ASSERT_EQ(changed.size(), 1u);
        const int stat = changed.front().first.Index;
        EXPECT_EQ(changed.front().first.Group, Field::kStat);
        EXPECT_EQ(raise.captured(1), Name(stat));
        // One below the cap, the raise stops at it.
        SheetState near_cap;
        const int cap = raise.captured(2).toInt();
        near_cap.sheet.Stat[stat] = std::to_string(cap - 1);
        ApplyBackgroundOption(near_cap, option, kGuerriero);
        EXPECT_EQ(near_cap.sheet.Stat[stat], std::to_string(cap));
    }
}

// The roster legend has a line for every column of the roster's header, each saying what the
// column holds, and a line for the armour codes.
TEST(HintFactsTest, RosterLegendDescribesEveryColumnOfTheHeader) {
    const QStringList lines = RosterLegend().split(u'\n');
    const QStringList columns =
        QString::fromStdString(Engine::RosterHeader()).trimmed().split(u'\t');
    ASSERT_EQ(lines.size(), columns.size() + 2);
    for (qsizetype k = 0; k < columns.size(); ++k) {
        SCOPED_TRACE(lines[k + 1].toStdString());
        EXPECT_TRUE(lines[k + 1].startsWith(columns[k].simplified() + ": "));
        EXPECT_GT(lines[k + 1].size(), columns[k].simplified().size() + 2);
    }
    EXPECT_EQ(std::ssize(kRosterColumnTexts), columns.size()) << "a text for no column";
}

}  // namespace
}  // namespace png::app::test
