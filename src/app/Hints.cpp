// The hints that state a rule's figure, filled in from the engine's reading of the rules.
#include "app/Hints.h"

#include <QStringList>
#include <cassert>

#include "engine/RuleFacts.h"

namespace png::app {

namespace {

// Passes the view's length along with its pointer, so the text need not end in a null byte.
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// QString::number's default form drops a whole number's decimals: 100.0 gives "100" and 1.5 gives
// "1.5".
QString Number(double value) { return QString::number(value); }

// "1 da 75, 2 da 95, 3 da 100, 4 a 102": the points a level from each realm stat on; the last step,
// where it is the highest roll, is "at" rather than "from".
QString PowerPointStepsText() {
    // Steps are joined in the order PowerPointSteps() gives them, so the text reads low to high
    // only if that list does.
    QStringList steps;
    for (const PowerPointStep& step : PowerPointSteps()) {
        // Only a step that starts exactly at the highest stat roll takes "a"; every other step,
        // the last one included if it starts lower, takes "da".
        const bool at_top = step.From == HighestStatRoll();
        steps << QStringLiteral("%1 %2 %3")
                     .arg(step.PerLevel)
                     .arg(at_top ? "a" : "da")
                     .arg(step.From);
    }
    return steps.join(QStringLiteral(", "));
}

// Maps a fact to its text; kNone, and any value no case names, fall through to the empty string at
// the end. Only the own-extra and own-level-bonus facts read `figure`.
QString FactText(Fact fact, FigureRef figure) {
    switch (fact) {
        case Fact::kNone:
            break;
        case Fact::kHighestStatRoll:
            return Number(HighestStatRoll());
        case Fact::kHighestAppearance:
            return Number(HighestAppearance());
        case Fact::kPrimeStatTarget:
            return Number(PrimeStatTarget());
        case Fact::kRollThresholdStep:
            return Number(RollThresholdStep());
        case Fact::kHighestRollThreshold:
            return Number(HighestRollThreshold());
        case Fact::kLowestRollThreshold:
            return Number(LowestRollThreshold());
        case Fact::kOwnExtra:
            return Number(ExtraInTotals(figure));
        // The assert holds in debug builds only; a release build shows the Mago's figure even if
        // the Animista's differs.
        case Fact::kOwnMagoLevelBonus:
            // The hint names the Mago and the Animista with one figure.
            assert(LevelBonusOf("Mago", figure) == LevelBonusOf("Animista", figure));
            return Number(LevelBonusOf("Mago", figure));
        case Fact::kOwnBardoLevelBonus:
            return Number(LevelBonusOf("Bardo", figure));
        case Fact::kOwnGuerrieroLevelBonus:
            return Number(LevelBonusOf("Guerriero", figure));
        case Fact::kMostPowerPointsPerLevel:
            // Reads the last step's points per level, so PowerPointSteps() must not be empty here.
            return Number(PowerPointSteps().back().PerLevel);
        case Fact::kPowerPointSteps:
            return PowerPointStepsText();
        case Fact::kHitDieFaces:
            return Number(HitDieFaces());
        case Fact::kMaxHitDice:
            return Number(MaxHitDice());
        case Fact::kOffenseDefenseCaption:
            return Utf8(FactsOf(Option::kOffenseDefense5).Caption);
        case Fact::kOffenseDefenseAmount:
            return Number(FactsOf(Option::kOffenseDefense5).Amount);
        case Fact::kPowerPointsMarkCaption:
            return Utf8(FactsOf(Option::kPowerPointsAdd2).Caption);
        case Fact::kPowerPointsMark:
            return Utf8(FactsOf(Option::kPowerPointsAdd2).Mark);
        case Fact::kWeaponMarkCaption:
            return Utf8(FactsOf(Option::kWeapon15).Caption);
    }
    return {};
}

QString OptionFactText(OptionFact fact, const png::OptionFacts& option) {
    switch (fact) {
        case OptionFact::kNone:
            break;
        case OptionFact::kStatName:
            // An option with no stat gives an empty string, which still fills its placeholder.
            return option.Stat ? Utf8(StatName(*option.Stat)) : QString();
        case OptionFact::kAmount:
            return Number(option.Amount);
        case OptionFact::kStatCap:
            return Number(RaisedStatCap());
        case OptionFact::kFigureCount:
            return Number(option.FigureCount);
        case OptionFact::kMark:
            return Utf8(option.Mark);
    }
    return {};
}

}  // namespace

QString FilledHint(const char* text, const Facts& facts, FigureRef figure) {
    QString hint = QString::fromUtf8(text);
    // Each arg fills the lowest placeholder left, so the facts go in in order.
    for (const Fact fact : facts) {
        // A kNone entry takes no placeholder: with "%1 e %2" and {kMaxHitDice, kNone,
        // kHitDieFaces}, %1 gets the dice count and %2 the die faces.
        if (fact != Fact::kNone) hint = hint.arg(FactText(fact, figure));
    }
    return hint;
}

QString OptionHint(Option option) {
    // IndexOf(option) must fall within kOptionHints; the row's hint is filled from the option's
    // facts in the row's order, the way FilledHint fills a hint.
    const OptionHintRow& row = kOptionHints[IndexOf(option)];
    const png::OptionFacts facts = FactsOf(option);
    QString hint = QString::fromUtf8(row.hint);
    for (const OptionFact fact : row.facts) {
        if (fact != OptionFact::kNone) hint = hint.arg(OptionFactText(fact, facts));
    }
    return hint;
}

// The level figure at index 0 matters only to facts that read a figure; the others ignore it.
QString ThresholdTip() { return FilledHint(kThresholdTip, kThresholdTipFacts, {Field::kLevel, 0}); }

}  // namespace png::app
