// The profession step: recording the profession, and its block (prime stat, realm, power points,
// armour, skill development and compression, hit points, level bonuses, spell lists).
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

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
constexpr int kChainFreeLevels = 6;  // "only above level 6" of k5PerLevelAbove6

std::size_t Column(ProfessionIndex profession) { return static_cast<std::size_t>(profession); }

void RaisePrimeStat(SheetState& state, int stat) {
    const auto& convert = state.convert;
    auto& value = state.sheet.Stat[static_cast<std::size_t>(stat)];
    const double current = convert.ExactRead(value);
    if (current >= kPrimeStatTarget) return;
    auto& bonus = state.sheet.StatBonus[static_cast<std::size_t>(stat)];
    // A flat raise, not a new look-up in the bonus table.
    bonus = convert.DecimalWrite(convert.ExactRead(bonus) + (current < 75 ? 10 : 5));
    value = convert.WholeWrite(kPrimeStatTarget);
}

void SetRealmAndPowerPoints(SheetState& state, const ProfessionRow& row) {
    const auto& convert = state.convert;
    const double in_minus_it =
        convert.ExactRead(state.sheet.Stat[kIN]) - convert.ExactRead(state.sheet.Stat[kIT]);
    int realm_stat = kIN;
    switch (row.Realm) {
        case RealmRule::kEssenza:
            realm_stat = kIN;
            break;
        case RealmRule::kFlusso:
            realm_stat = kIT;
            break;
        case RealmRule::kEssenzaIfInAtLeastIt:
            state.vars.RealmStat = in_minus_it >= 0 ? kIN : kIT;
            realm_stat = state.vars.RealmStat;
            break;
        case RealmRule::kEssenzaIfInAboveIt:
            state.vars.RealmStat = in_minus_it > 0 ? kIN : kIT;
            realm_stat = state.vars.RealmStat;
            break;
    }
    state.sheet.RealmName = RealmGovernedBy(realm_stat)->Name;

    const int stat = convert.RoundedRead(state.sheet.Stat[static_cast<std::size_t>(realm_stat)]);
    // Below every threshold PowerPoints keeps what the race step left.
    if (const auto per_level = PowerPointsPerLevel(stat)) {
        state.sheet.PowerPoints = convert.WholeWrite(*per_level);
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

// The professions that develop armour, and only they, pass what exceeds an armour's limit on.
bool DevelopsArmour(ProfessionIndex profession) {
    return IncrementFor({Field::kManoeuvre, kChain}, profession) != Increment::kNone ||
           IncrementFor({Field::kManoeuvre, kRigidLeather}, profession) != Increment::kNone;
}

// The development of `increment` at this level, or nothing when it does not apply.
std::optional<int> Development(const SheetState& state, Increment increment, int level) {
    if (increment == Increment::kNone) return std::nullopt;
    if (increment == Increment::k5PerLevelAbove6 &&
        !(state.convert.ExactRead(state.sheet.Level) > kChainFreeLevels)) {
        return std::nullopt;
    }
    return IncrementAmount(increment, level);
}

// Develops the two armour columns and passes what exceeds a column's limit to the next heavier
// (chain to plate) or lighter (rigid to soft leather) one. The spill replaces the receiving
// figure; the limits apply even when nothing was developed.
void DevelopArmour(SheetState& state, ProfessionIndex profession, int level) {
    const auto& convert = state.convert;
    auto& m = state.sheet.Manoeuvre;

    const auto chain =
        Development(state, IncrementFor({Field::kManoeuvre, kChain}, profession), level);
    if (chain) {
        m[kChain] = convert.WholeWrite(convert.ExactRead(m[kChain]) + *chain);
    }
    if (convert.ExactRead(m[kChain]) > kChainLimit) {
        m[kPlate] = convert.WholeWrite(convert.RoundedRead(m[kChain]) - kChainLimit);
        m[kChain] = convert.WholeWrite(kChainLimit);
    }
    if (convert.ExactRead(m[kPlate]) > kPlateLimit) m[kPlate] = convert.WholeWrite(kPlateLimit);

    const auto rigid =
        Development(state, IncrementFor({Field::kManoeuvre, kRigidLeather}, profession), level);
    if (rigid) {
        m[kRigidLeather] = convert.WholeWrite(convert.ExactRead(m[kRigidLeather]) + *rigid);
    }
    if (convert.ExactRead(m[kRigidLeather]) > kRigidLeatherLimit) {
        m[kSoftLeather] =
            convert.WholeWrite(convert.RoundedRead(m[kRigidLeather]) - kRigidLeatherLimit);
        m[kRigidLeather] = convert.WholeWrite(kRigidLeatherLimit);
    }
    if (convert.ExactRead(m[kSoftLeather]) > kSoftLeatherLimit) {
        m[kSoftLeather] = convert.WholeWrite(kSoftLeatherLimit);
        m[kNoArmour] = convert.WholeWrite(kNoArmourAfterOverflow);
    }
}

// Above 50 every 5 becomes 2, and the result is cut at 60.
void Compress(const Conversions& convert, std::string& text) {
    if (convert.ExactRead(text) > kCompressionStart) {
        const int r = convert.RoundedRead(text);
        text = convert.DecimalWrite(kCompressionStart + (r - kCompressionStart) / 2.5);
    }
    if (convert.ExactRead(text) > kCompressionCap) text = convert.WholeWrite(kCompressionCap);
}

void DevelopSkillGroups(SheetState& state, ProfessionIndex profession, int level) {
    const auto& convert = state.convert;
    for (const auto& row : kCompressionTable) {
        if (!row.Compressed[Column(profession)]) continue;
        const int last = row.First + row.Count - 1;
        for (int i = row.First; i <= last; ++i) {
            const FigureRef figure{row.Group, i};
            const auto amount = Development(state, IncrementFor(figure, profession), level);
            if (!amount) continue;
            auto& text = FigureText(state.sheet, figure);
            // The weapon rows stay whole numbers; the skills keep their exact value.
            text = row.Group == Field::kOffense
                       ? convert.WholeWrite(convert.RoundedRead(text) + *amount)
                       : convert.DecimalWrite(convert.ExactRead(text) + *amount);
        }
        for (int i = row.First; i <= last; ++i) {
            Compress(convert, FigureText(state.sheet, {row.Group, i}));
        }
    }
}

void RollHitPoints(SheetState& state, RandomSource& random, const ProfessionRow& row, int level) {
    const int dice = std::min(static_cast<int>(std::floor(row.DicePerLevel * level)), kMaxHitDice);
    int sum = 0;
    for (int i = 0; i < dice; ++i) sum += ScaledDraw(random.Draw(), kHitDieFaces) + 1;
    state.sheet.VariousSkill[kHitPoints] = state.convert.WholeWrite(sum);
}

void AddLevelBonuses(SheetState& state, ProfessionIndex profession, int level) {
    const auto& convert = state.convert;
    for (const auto& row : kLevelBonusTable) {
        const int times = row.TimesLevel[Column(profession)];
        if (times == 0) continue;
        auto& text = FigureText(state.sheet, row.Figure);
        text = convert.DecimalWrite(convert.ExactRead(text) + times * level);
    }
}

void GainSpellLists(SheetState& state, RandomSource& random, const ProfessionRow& row, int level) {
    const auto& convert = state.convert;
    auto& lists = state.sheet.SpellLists;
    switch (row.SpellLists) {
        case SpellListRule::kNone:
            break;
        case SpellListRule::kAddLevel:
            lists = convert.DecimalWrite(convert.ExactRead(lists) + level);
            break;
        case SpellListRule::kTrials:
            for (int trial = 0; trial <= level; ++trial) {
                const int r = ScaledDraw(random.Draw(), 100) + 1;
                if (r < row.TrialBelow) lists = convert.DecimalWrite(convert.ExactRead(lists) + 1);
            }
            break;
    }
}

}  // namespace

void DevelopProfession(SheetState& state, RandomSource& random, ProfessionIndex profession) {
    const ProfessionRow& row = kProfessionTable[Column(profession)];
    RaisePrimeStat(state, row.PrimeStat);

    const int level = state.convert.RoundedRead(state.sheet.Level);
    SetRealmAndPowerPoints(state, row);
    if (DevelopsArmour(profession)) DevelopArmour(state, profession, level);
    DevelopSkillGroups(state, profession, level);
    RollHitPoints(state, random, row, level);  // draws before the spell-list trials
    AddLevelBonuses(state, profession, level);
    GainSpellLists(state, random, row, level);
}

void RecordProfession(SheetState& state, ProfessionIndex profession) {
    state.vars.ProfessionCode = kProfessionTable[Column(profession)].Code;
}

}  // namespace png
