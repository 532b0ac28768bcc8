// The rule facts that the window's hints state in words, each family checked against the rules it
// states: which figures each stat's bonus feeds, which figures carry an armour's penalty, the prime
// stats and realms, each option's hint at its own option, and the roster legend's columns. The
// figures the hints state are filled in from the rules when a hint is built (Hints.h); here every
// hint is checked to have them all.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

#include "app/Hints.h"
#include "app/Layout.h"
#include "app/Texts.h"
#include "engine/Engine.h"
#include "engine/RuleFacts.h"
#include "rules/final/Final.h"
#include "rules/final/StatDependents.h"
#include "rules/profession/ProfessionTables.h"
#include "rules/race/Race.h"

namespace png::app::test {
namespace {

QString Hint(Field field, int index) { return FigureHint(field, index); }
QString Name(int stat) { return QString::fromUtf8(kStatNames[static_cast<std::size_t>(stat)]); }
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every figure entry that any stat's bonus may feed, with the words its stat bonus's hint uses
// for it ("%1": the stat's name, for the weapons, which are marked with the stat that feeds them).
struct FedFigure {
    FigureRef figure;
    const char* words;
};
// clang-format off
const FedFigure kFedFigures[] = {
    {{Field::kManoeuvre, kNoArmour},                "senza armatura"},
    {{Field::kManoeuvre, kSoftLeather},             "cuoio grezzo"},
    {{Field::kManoeuvre, kRigidLeather},            "cuoio rinforzato"},
    {{Field::kManoeuvre, kChain},                   "corazza di maglia"},
    {{Field::kManoeuvre, kPlate},                   "piastre"},
    {{Field::kOffense, kFirstWeapon},               "armi segnate (%1)"},  // both, in one phrase
    {{Field::kGeneralSkill, kClimbing},             "Arrampicarsi"},
    {{Field::kGeneralSkill, kRiding},               "Cavalcare"},
    {{Field::kGeneralSkill, kSwimming},             "Nuotare"},
    {{Field::kGeneralSkill, kTracking},             "Seguire tracce"},
    {{Field::kSubterfugeSkill, kHiding},            "Nascondersi"},
    {{Field::kSubterfugeSkill, kLockPicking},       "Scassinare"},
    {{Field::kSubterfugeSkill, kDisarmingTraps},    "Disattivare trappole"},
    {{Field::kMagicalSkill, kRuneReading},          "Lettura Rune"},
    {{Field::kMagicalSkill, kMagicItems},           "Uso Oggetti Magici"},
    {{Field::kMagicalSkill, kDirectedSpells},       "Incantesimi Diretti"},
    {{Field::kVariousSkill, kPerception},           "Percezione"},
    {{Field::kVariousSkill, kHitPoints},            "Resistenza Fisica"},
    {{Field::kSpecial, kLeadership},                "Leadership"},
    {{Field::kSpecial, kDefensiveBonus},            "Bonus Difensivo"},
    {{Field::kSpecial, kEssenceResistance},         "TR Essenza"},
    {{Field::kSpecial, kChannelingResistance},      "TR Flusso"},
    {{Field::kSpecial, kPoisonResistance},          "TR Veleni"},
    {{Field::kSpecial, kDiseaseResistance},         "TR Malattie"},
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

// A manoeuvre's hint speaks of its armour's penalty exactly where the totals add one.
TEST(HintFactsTest, ManoeuvreHintsSpeakOfAPenaltyWhereTheTotalsAddOne) {
    for (int armour = 0; armour < kArmourCount; ++armour) {
        const QString hint = Hint(Field::kManoeuvre, armour);
        SCOPED_TRACE(hint.toStdString());
        const int penalty = TotalsExtraOf({Field::kManoeuvre, armour});
        EXPECT_EQ(hint.contains("penalità"), penalty != 0);
        if (penalty != 0) {
            EXPECT_TRUE(hint.endsWith(QString::number(penalty)));
        }
    }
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
        EXPECT_EQ(hint.contains("primaria"), prime);
        for (const Realm& realm : kRealms) {
            EXPECT_EQ(hint.contains(Utf8(realm.Name)), realm.Stat == stat) << realm.Name;
        }
    }
}

// The power points' hint lists a step for every change of the points a level, as the rule gives
// them; a hint that skipped one, or kept one the rule no longer has, would mislead.
TEST(HintFactsTest, PowerPointStepsFollowTheRule) {
    const std::vector<PowerPointStep> steps = PowerPointSteps();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(PowerPointsPerLevel(steps.front().From - 1), std::nullopt);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const int last = k + 1 < steps.size() ? steps[k + 1].From - 1 : kHighestStatRoll;
        for (int stat = steps[k].From; stat <= last; ++stat) {
            EXPECT_EQ(PowerPointsPerLevel(stat), steps[k].PerLevel) << "at " << stat;
        }
    }
}

// Every hint the window builds has each of its figures filled in.
TEST(HintFactsTest, EveryBuiltHintHasItsFiguresFilledIn) {
    QStringList hints = {ThresholdTip()};
    for (const FigureRow& row : kFigureRows) hints << Hint(row.field, row.index);
    for (int i = 0; i < kOptionCount; ++i) hints << OptionHint(OptionAt(i));
    for (const QString& hint : hints) {
        EXPECT_FALSE(hint.isEmpty());
        EXPECT_FALSE(hint.contains(u'%')) << hint.toStdString();
    }
}

// The words of `text`: its runs of letters.
QStringList Words(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar c : text + u' ') {
        if (c.isLetter()) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    return words;
}

// Whether `hint` names the caption word `word`: an abbreviation in capitals ("FR", "TR", "BO") as
// a word of its own, any other word by its first four letters, whatever their case ("Generiche"
// in "generica").
bool Names(const QString& hint, const QString& word) {
    const QStringList hint_words = Words(hint);
    if (word.size() <= 3 && word == word.toUpper()) return hint_words.contains(word);
    const QString stem = word.left(4).toLower();
    return std::ranges::any_of(hint_words,
                               [&](const QString& w) { return w.toLower().startsWith(stem); });
}

// Each option's hint stands at its own option: it names a word of the option's caption, or the
// mark the option appends. Two hints swapped between two options fail here.
TEST(HintFactsTest, OptionHintsNameTheirOwnOption) {
    for (int i = 0; i < kOptionCount; ++i) {
        const Option option = OptionAt(i);
        const QString caption = Utf8(Engine::OptionCaption(option));
        const QString hint = OptionHint(option);
        SCOPED_TRACE(caption.toStdString() + ": " + hint.toStdString());
        const QStringList words = Words(caption);
        const QString mark = Utf8(FactsOf(option).Mark);
        const bool named =
            std::ranges::any_of(words, [&](const QString& w) { return Names(hint, w); });
        EXPECT_TRUE(named || (!mark.isEmpty() && hint.contains(mark)));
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
}

}  // namespace
}  // namespace png::app::test
