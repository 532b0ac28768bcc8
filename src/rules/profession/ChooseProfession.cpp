// The profession click: recording the profession, the prime-stat raise, the profession's block
// (realm, power points, armour, skill development and compression, hit points, level bonuses,
// spell lists), then the totals, the late race rules and the weapon captions.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "rules/final/Final.h"
#include "rules/profession/Profession.h"
#include "rules/profession/ProfessionTables.h"

namespace png {

namespace {

constexpr int kCompressionStart = 50;
constexpr int kCompressionCap = 60;

// Armour limits: what "Corazza di Maglia" has above 35 passes to "Corazza di Piastre" (at most
// 45), what "Cuoio Rinforzato" has above 25 passes to "Cuoio Grezzo" (at most 15).
constexpr int kChainLimit = 35;
constexpr int kPlateLimit = 45;
constexpr int kRigidLeatherLimit = 25;
constexpr int kSoftLeatherLimit = 15;
constexpr int kNoArmourAfterOverflow = 10;
constexpr int kChainFreeLevels = 6;  // "only above level 6" of k5LOver6

std::size_t Column(ProfessionIndex profession) { return static_cast<std::size_t>(profession); }

void RaisePrimeStat(GeneratorState& g, int stat) {
    const auto& conv = g.conv;
    auto& value = g.sheet.Stat[static_cast<std::size_t>(stat)];
    const double current = conv.ExactRead(value);
    if (current >= kPrimeStatTarget) return;
    auto& bonus = g.sheet.StatBonus[static_cast<std::size_t>(stat)];
    // A flat raise, not a new look-up in the bonus table.
    bonus = conv.DecimalWrite(conv.ExactRead(bonus) + (current < 75 ? 10 : 5));
    value = conv.WholeWrite(kPrimeStatTarget);
}

void SetRealmAndPowerPoints(GeneratorState& g, const ProfessionRow& row) {
    const auto& conv = g.conv;
    const double in_minus_it =
        conv.ExactRead(g.sheet.Stat[kIN]) - conv.ExactRead(g.sheet.Stat[kIT]);
    int realm_stat = kIN;
    switch (row.Realm) {
        case RealmRule::kEssenza:
            realm_stat = kIN;
            break;
        case RealmRule::kFlusso:
            realm_stat = kIT;
            break;
        case RealmRule::kEssenzaIfInAtLeastIt:
            g.vars.RealmStat = in_minus_it >= 0 ? kIN : kIT;
            realm_stat = g.vars.RealmStat;
            break;
        case RealmRule::kEssenzaIfInAboveIt:
            g.vars.RealmStat = in_minus_it > 0 ? kIN : kIT;
            realm_stat = g.vars.RealmStat;
            break;
    }
    g.sheet.RealmName = realm_stat == kIN ? "Essenza" : "Flusso";

    const int stat = conv.RoundedRead(g.sheet.Stat[static_cast<std::size_t>(realm_stat)]);
    // Below every threshold PowerPoints keeps what the race step left.
    if (const auto per_level = PowerPointsPerLevel(stat)) {
        g.sheet.PowerPoints = conv.WholeWrite(*per_level);
    }
}

// The increment of `figure` for `profession`; kNone when the figure is not developed at all.
Increment IncrementFor(FigureRef figure, ProfessionIndex profession) {
    for (const auto& row : kDevelopmentTable) {
        if (row.Figure == figure) {
            return row.Increments[Column(profession)];
        }
    }
    return Increment::kNone;
}

// The professions that develop armour, and only they, run the armour rule.
bool HasArmourRule(ProfessionIndex profession) {
    return IncrementFor({Field::kManoeuvre, kChain}, profession) != Increment::kNone ||
           IncrementFor({Field::kManoeuvre, kRigidLeather}, profession) != Increment::kNone;
}

// The development of `increment` at this level, or nothing when it does not apply.
std::optional<int> Development(const GeneratorState& g, Increment increment, int level) {
    if (increment == Increment::kNone) return std::nullopt;
    if (increment == Increment::k5LOver6 && !(g.conv.ExactRead(g.sheet.Level) > kChainFreeLevels)) {
        return std::nullopt;
    }
    return IncrementAmount(increment, level);
}

// Develops the two armour columns and passes what exceeds a column's limit to the next heavier
// (chain to plate) or lighter (rigid to soft leather) one. The spill replaces the receiving
// figure; the limits apply even when nothing was developed.
void DevelopArmour(GeneratorState& g, ProfessionIndex profession, int level) {
    const auto& conv = g.conv;
    auto& m = g.sheet.Manoeuvre;

    const auto chain = Development(g, IncrementFor({Field::kManoeuvre, kChain}, profession), level);
    if (chain) {
        m[kChain] = conv.WholeWrite(conv.ExactRead(m[kChain]) + *chain);
    }
    if (conv.ExactRead(m[kChain]) > kChainLimit) {
        m[kPlate] = conv.WholeWrite(conv.RoundedRead(m[kChain]) - kChainLimit);
        m[kChain] = conv.WholeWrite(kChainLimit);
    }
    if (conv.ExactRead(m[kPlate]) > kPlateLimit) m[kPlate] = conv.WholeWrite(kPlateLimit);

    const auto rigid =
        Development(g, IncrementFor({Field::kManoeuvre, kRigidLeather}, profession), level);
    if (rigid) {
        m[kRigidLeather] = conv.WholeWrite(conv.ExactRead(m[kRigidLeather]) + *rigid);
    }
    if (conv.ExactRead(m[kRigidLeather]) > kRigidLeatherLimit) {
        m[kSoftLeather] = conv.WholeWrite(conv.RoundedRead(m[kRigidLeather]) - kRigidLeatherLimit);
        m[kRigidLeather] = conv.WholeWrite(kRigidLeatherLimit);
    }
    if (conv.ExactRead(m[kSoftLeather]) > kSoftLeatherLimit) {
        m[kSoftLeather] = conv.WholeWrite(kSoftLeatherLimit);
        m[kNoArmour] = conv.WholeWrite(kNoArmourAfterOverflow);
    }
}

// Above 50 every 5 becomes 2, and the result is cut at 60.
void Compress(const Conversions& conv, std::string& text) {
    if (conv.ExactRead(text) > kCompressionStart) {
        const int r = conv.RoundedRead(text);
        text = conv.DecimalWrite(kCompressionStart + (r - kCompressionStart) / 2.5);
    }
    if (conv.ExactRead(text) > kCompressionCap) text = conv.WholeWrite(kCompressionCap);
}

void DevelopSkillGroups(GeneratorState& g, ProfessionIndex profession, int level) {
    const auto& conv = g.conv;
    for (const auto& row : kCompressionTable) {
        if (!row.Compressed[Column(profession)]) continue;
        const int last = row.First + row.Count - 1;
        for (int i = row.First; i <= last; ++i) {
            const FigureRef figure{row.Group, i};
            const auto amount = Development(g, IncrementFor(figure, profession), level);
            if (!amount) continue;
            auto& text = FigureText(g.sheet, figure);
            // The weapon rows stay whole numbers; the skills keep their exact value.
            text = row.Group == Field::kOffense ? conv.WholeWrite(conv.RoundedRead(text) + *amount)
                                                : conv.DecimalWrite(conv.ExactRead(text) + *amount);
        }
        for (int i = row.First; i <= last; ++i) {
            Compress(conv, FigureText(g.sheet, {row.Group, i}));
        }
    }
}

void RollHitPoints(GeneratorState& g, RandomSource& random, const ProfessionRow& row, int level) {
    const int dice = std::min(static_cast<int>(std::floor(row.DicePerLevel * level)), kMaxHitDice);
    int sum = 0;
    for (int i = 0; i < dice; ++i) sum += ScaledDraw(random.Draw(), 10) + 1;
    g.sheet.VariousSkill[1] = g.conv.WholeWrite(sum);
}

void AddLevelBonuses(GeneratorState& g, ProfessionIndex profession, int level) {
    const auto& conv = g.conv;
    for (const auto& row : kLevelBonusTable) {
        const int times = row.TimesLevel[Column(profession)];
        if (times == 0) continue;
        auto& text = FigureText(g.sheet, row.Figure);
        text = conv.DecimalWrite(conv.ExactRead(text) + times * level);
    }
}

void GainSpellLists(GeneratorState& g, RandomSource& random, const ProfessionRow& row, int level) {
    const auto& conv = g.conv;
    auto& lists = g.sheet.SpellLists;
    switch (row.SpellLists) {
        case SpellListRule::kNone:
            break;
        case SpellListRule::kAddLevel:
            lists = conv.DecimalWrite(conv.ExactRead(lists) + level);
            break;
        case SpellListRule::kTrials:
            for (int trial = 0; trial <= level; ++trial) {
                const int r = ScaledDraw(random.Draw(), 100) + 1;
                if (r < row.TrialBelow) lists = conv.DecimalWrite(conv.ExactRead(lists) + 1);
            }
            break;
    }
}

}  // namespace

void DevelopProfession(GeneratorState& g, RandomSource& random, ProfessionIndex profession) {
    const ProfessionRow& row = kProfessionTable[Column(profession)];
    RaisePrimeStat(g, row.PrimeStat);

    const int level = g.conv.RoundedRead(g.sheet.Level);
    SetRealmAndPowerPoints(g, row);
    if (HasArmourRule(profession)) DevelopArmour(g, profession, level);
    DevelopSkillGroups(g, profession, level);
    RollHitPoints(g, random, row, level);  // draws before the spell-list trials
    AddLevelBonuses(g, profession, level);
    GainSpellLists(g, random, row, level);
}

void TakeProfession(GeneratorState& g, RandomSource& random, ProfessionIndex profession) {
    const ProfessionRow& row = kProfessionTable[Column(profession)];
    g.controls.ProfessionSelected = row.Name;
    g.vars.ProfessionCode = row.Code;
    g.controls.LevelButtonsEnabled = false;
    g.controls.OptionEnabled.fill(true);
    g.controls.ProfessionListEnabled = false;
    DevelopProfession(g, random, profession);
    ApplySkillTotals(g);
    ApplyLateRaceAdjustments(g);
    SetWeaponCaptions(g);
}

}  // namespace png
