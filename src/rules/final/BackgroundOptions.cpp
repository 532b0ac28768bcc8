// The nineteen background options: paying for one, the stat raises and the fixed improvements.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "rules/final/Final.h"
#include "rules/final/StatDependents.h"
#include "rules/profession/ProfessionTables.h"
#include "rules/race/Race.h"
#include "sheet/TableChecks.h"

namespace png {

namespace {

// What an option does.
enum class OptionKind {
    kStatRaise,          // the option's stat rises by the amount
    kAddToFigures,       // each listed figure rises by the amount
    kAddToSpellLists,    // SpellLists rises by the amount
    kHitPointsPerLevel,  // VariousSkill 1 gains half of its rolled part
    kMarkPowerPoints,    // PowerPoints gets kPowerPointsMark appended
    kMarkFirstWeapon,    // Offense 0 rises by the amount and gets kWeaponMark
};

inline constexpr std::size_t kMaxOptionFigures = 5;
inline constexpr double kStatRaiseAmount = 2;

// The figures an option changes, in the order it changes them: as many as its braces list, up to
// kMaxOptionFigures (a table row with more does not build).
class OptionFigures {
  public:
    constexpr OptionFigures() = default;
    consteval OptionFigures(std::initializer_list<FigureRef> figures) : count_(figures.size()) {
        if (figures.size() > kMaxOptionFigures) throw "an option lists too many figures";
        std::ranges::copy(figures, figures_.begin());
    }

    constexpr const FigureRef* begin() const { return figures_.data(); }
    constexpr const FigureRef* end() const { return figures_.data() + count_; }
    constexpr std::size_t size() const { return count_; }
    constexpr FigureRef operator[](std::size_t i) const { return figures_[i]; }

  private:
    std::array<FigureRef, kMaxOptionFigures> figures_{};
    std::size_t count_ = 0;
};

struct BackgroundOption {
    Option Key;
    const char* Caption;
    OptionKind Kind;
    int Stat;  // the stat that kStatRaise raises; kNoStat for the other kinds
    double Amount;
    OptionFigures Figures;
};

// The figures of the table below, by field.
constexpr FigureRef Manoeuvre(int i) { return {Field::kManoeuvre, i}; }
constexpr FigureRef Offense(int i) { return {Field::kOffense, i}; }
constexpr FigureRef General(int i) { return {Field::kGeneralSkill, i}; }
constexpr FigureRef Subterfuge(int i) { return {Field::kSubterfugeSkill, i}; }
constexpr FigureRef Magical(int i) { return {Field::kMagicalSkill, i}; }
constexpr FigureRef Various(int i) { return {Field::kVariousSkill, i}; }
constexpr FigureRef Special(int i) { return {Field::kSpecial, i}; }

using enum OptionKind;
using O = Option;

// clang-format off
// One row per option, at the place of its key.
constexpr auto kBackgroundOptions = std::to_array<BackgroundOption>({
    // key                     caption           kind                 stat      amount             figures
    {O::kRaiseFR,              "+2 FR",            kStatRaise,          kFR,      kStatRaiseAmount,  {}},
    {O::kRaiseAG,              "+2 AG",            kStatRaise,          kAG,      kStatRaiseAmount,  {}},
    {O::kRaiseCO,              "+2 CO",            kStatRaise,          kCO,      kStatRaiseAmount,  {}},
    {O::kRaiseIN,              "+2 IN",            kStatRaise,          kIN,      kStatRaiseAmount,  {}},
    {O::kRaiseIT,              "+2 IT",            kStatRaise,          kIT,      kStatRaiseAmount,  {}},
    {O::kRaisePR,              "+2 PR",            kStatRaise,          kPR,      kStatRaiseAmount,  {}},
    {O::kManoeuvre10,          "+10 Movimento",    kAddToFigures,       kNoStat,  10,                {Manoeuvre(kNoArmour), Manoeuvre(kSoftLeather), Manoeuvre(kRigidLeather), Manoeuvre(kChain), Manoeuvre(kPlate)}},
    {O::kWeapons5,             "+5 Armi",          kAddToFigures,       kNoStat,  5,                 {Offense(kFirstWeapon), Offense(kSecondWeapon)}},
    {O::kGeneral5,             "+5 Generiche",     kAddToFigures,       kNoStat,  5,                 {General(kClimbing), General(kRiding), General(kSwimming), General(kTracking)}},
    {O::kSubterfuge5,          "+5 Sotterfugio",   kAddToFigures,       kNoStat,  5,                 {Subterfuge(kAmbush), Subterfuge(kHiding), Subterfuge(kLockPicking), Subterfuge(kDisarmingTraps)}},
    {O::kMagical5,             "+5 Magiche",       kAddToFigures,       kNoStat,  5,                 {Magical(kRuneReading), Magical(kMagicItems), Magical(kDirectedSpells)}},
    {O::kOffenseDefense5,      "+5 BO/BD",         kAddToFigures,       kNoStat,  5,                 {Offense(kFirstWeapon), Offense(kSecondWeapon), Special(kBaseSpells), Special(kDefensiveBonus), Magical(kDirectedSpells)}},
    {O::kPerceptionTracking10, "+10 Perc./Tracce", kAddToFigures,       kNoStat,  10,                {General(kTracking), Various(kPerception)}},
    {O::kHitPointsPerLevel,    "+3 PF/Grado",      kHitPointsPerLevel,  kNoStat,  0,                 {}},
    {O::kLeadership10,         "+10 Leadership",   kAddToFigures,       kNoStat,  10,                {Special(kLeadership)}},
    {O::kSpellList,            "+1 Lista Inc.",    kAddToSpellLists,    kNoStat,  1,                 {}},
    {O::kResistances10,        "+10 TR",           kAddToFigures,       kNoStat,  10,                {Special(kEssenceResistance), Special(kChannelingResistance), Special(kPoisonResistance), Special(kDiseaseResistance)}},
    {O::kPowerPointsAdd2,      "Add. +2",          kMarkPowerPoints,    kNoStat,  0,                 {}},
    {O::kWeapon15,             "Arma +15",         kMarkFirstWeapon,    kNoStat,  15,                {}},
});
// clang-format on
static_assert(kBackgroundOptions.size() == kOptionCount, "one option per button");
static_assert(RowsAtTheirKeys(kBackgroundOptions, &BackgroundOption::Key),
              "each option's row stands at the place of its key");

// A stat raise names its stat (as its caption does, "+2 FR") and raises by the amount the bonus
// steps are worked out for; an option that changes figures lists at least one, each an entry in
// use.
constexpr bool OptionsAreWellFormed() {
    for (const BackgroundOption& option : kBackgroundOptions) {
        const bool raise = option.Kind == kStatRaise;
        if (raise != (option.Stat != kNoStat)) return false;
        if (raise && (option.Stat < kFR || option.Stat >= kBonusCount ||
                      !std::string_view(option.Caption).ends_with(StatName(option.Stat)) ||
                      option.Amount != kStatRaiseAmount)) {
            return false;
        }
        if ((option.Kind == kAddToFigures) != (option.Figures.size() > 0)) return false;
        if (!std::ranges::all_of(option.Figures, InRange)) return false;
        // A figure listed twice would take the amount twice.
        if (!NoKeyTwice(option.Figures, [](FigureRef figure) { return figure; })) return false;
    }
    return true;
}
static_assert(OptionsAreWellFormed());
static_assert(NoKeyTwice(kBackgroundOptions, [](const BackgroundOption& option) {
    return std::string_view(option.Caption);
}));

constexpr double kStatCap = kRaisedStatCap;

// By how much a raise moves the bonus, for each whole stat from 0 to kStatCap before it: what the
// stat-bonus table gives after the raise (capped at kStatCap) less what it gives before.
constexpr auto kBonusSteps = [] {
    std::array<double, static_cast<std::size_t>(kStatCap) + 1> steps{};
    for (std::size_t stat = 0; stat < steps.size(); ++stat) {
        const double before = static_cast<double>(stat);
        steps[stat] =
            StatBonusFor(std::min(before + kStatRaiseAmount, kStatCap)) - StatBonusFor(before);
    }
    return steps;
}();

// The bonus step of a raise from `stat_before`. Stats are whole numbers; any other value (only a
// sheet set up by hand holds one) moves no bonus.
double BonusStep(double stat_before) {
    if (!(stat_before >= 0 && stat_before <= kStatCap)) return 0;
    const auto whole = static_cast<std::size_t>(stat_before);
    return static_cast<double>(whole) == stat_before ? kBonusSteps[whole] : 0;
}

constexpr std::string_view kWeaponMark = "*";
constexpr std::string_view kWeaponCaptionMark = " + 15";
constexpr std::string_view kPowerPointsMark = " + 2";

// Adds `amount` to a figure (exact read, decimal write). A figure that ends in the weapon mark
// keeps it at the end: "57*" plus 5 gives "62*". A plain figure stays plain.
void AddToFigure(std::string& figure, double amount, const Conversions& convert) {
    const bool marked = figure.ends_with(kWeaponMark);
    figure = convert.DecimalWrite(convert.ExactRead(figure) + amount);
    if (marked) figure.append(kWeaponMark);
}

void RaiseStat(SheetState& state, int s, double amount) {
    auto& sheet = state.sheet;
    const auto& convert = state.convert;
    const auto si = static_cast<std::size_t>(s);

    const double step = BonusStep(convert.ExactRead(sheet.Stat[si]));
    sheet.Stat[si] = convert.DecimalWrite(convert.ExactRead(sheet.Stat[si]) + amount);
    if (convert.ExactRead(sheet.Stat[si]) > kStatCap) sheet.Stat[si] = convert.WholeWrite(kStatCap);
    AddToFigure(sheet.StatBonus[si], step, convert);

    // The realm is not chosen again: only the stat of the realm already held moves the points.
    const Realm* realm = RealmGovernedBy(s);
    const bool realm_stat = realm != nullptr && sheet.RealmName == realm->Name;
    if (realm_stat) {
        if (const auto per_level = PowerPointsPerLevel(convert.RoundedRead(sheet.Stat[si]))) {
            // The mark of "Add. +2" stays: it stands for a point the user spent.
            const bool marked = sheet.PowerPoints.ends_with(kPowerPointsMark);
            sheet.PowerPoints = convert.WholeWrite(*per_level * convert.RoundedRead(sheet.Level));
            if (marked) sheet.PowerPoints.append(kPowerPointsMark);
        }
    }

    // Written even when the step is 0, which puts each figure's text in its plain form.
    for (const auto& row : kStatDependents) {
        if (row.Stat == s && RowApplies(row, state.vars)) {
            AddToFigure(FigureText(sheet, row.Figure), step, convert);
        }
    }
}

// Half of the hit points' rolled part, rounded down, on top of the hit points. The rolled part is
// what is left after the fixed 5, the profession's level bonus (the warrior's 2 per level) and the
// "CO" bonus.
void AddHitPointsPerLevel(SheetState& state, std::optional<ProfessionIndex> profession) {
    auto& hit_points = state.sheet.VariousSkill[kHitPoints];
    const auto& convert = state.convert;
    const int times_level =
        profession ? LevelBonusTimes(*profession, {Field::kVariousSkill, kHitPoints}) : 0;
    const int level_bonus =
        times_level != 0 ? convert.RoundedRead(state.sheet.Level) * times_level : 0;
    const double current = convert.ExactRead(hit_points);
    const double rolled =
        current - 5 - level_bonus - convert.RoundedRead(state.sheet.StatBonus[kCO]);
    hit_points = convert.DecimalWrite(current + std::floor(rolled / 2));
}

}  // namespace

std::string_view BackgroundOptionCaption(Option option) {
    return kBackgroundOptions[IndexOf(option)].Caption;
}

std::optional<int> BackgroundOptionStat(Option option) {
    const BackgroundOption& row = kBackgroundOptions[IndexOf(option)];
    return row.Kind == kStatRaise ? std::optional(row.Stat) : std::nullopt;
}

double BackgroundOptionAmount(Option option) { return kBackgroundOptions[IndexOf(option)].Amount; }

int BackgroundOptionFigureCount(Option option) {
    const BackgroundOption& row = kBackgroundOptions[IndexOf(option)];
    switch (row.Kind) {
        case kAddToFigures:
            return static_cast<int>(row.Figures.size());
        case kStatRaise:
        case kAddToSpellLists:
        case kMarkFirstWeapon:
            return 1;
        case kHitPointsPerLevel:
        case kMarkPowerPoints:
            return 0;
    }
    return 0;
}

std::string_view BackgroundOptionMark(Option option) {
    switch (kBackgroundOptions[IndexOf(option)].Kind) {
        case kMarkPowerPoints:
            return kPowerPointsMark;
        case kMarkFirstWeapon:
            return kWeaponMark;
        default:
            return {};
    }
}

bool PayBackgroundPoint(SheetState& state) {
    auto& points = state.sheet.BackgroundPoints;
    const auto& convert = state.convert;

    // Tested before paying, so the last point can still be spent.
    const bool last = convert.ExactRead(points) <= 1;
    points = convert.DecimalWrite(convert.ExactRead(points) - 1);
    return last;
}

void ApplyBackgroundOption(SheetState& state, Option key,
                           std::optional<ProfessionIndex> profession) {
    const auto& option = kBackgroundOptions[IndexOf(key)];
    auto& sheet = state.sheet;
    const auto& convert = state.convert;

    switch (option.Kind) {
        case kStatRaise:
            RaiseStat(state, option.Stat, option.Amount);
            break;
        case kAddToFigures:
            for (const FigureRef figure : option.Figures) {
                AddToFigure(FigureText(sheet, figure), option.Amount, convert);
            }
            break;
        case kAddToSpellLists:
            AddToFigure(sheet.SpellLists, option.Amount, convert);
            break;
        case kHitPointsPerLevel:
            AddHitPointsPerLevel(state, profession);
            break;
        case kMarkPowerPoints:
            sheet.PowerPoints.append(kPowerPointsMark);
            break;
        case kMarkFirstWeapon:
            AddToFigure(sheet.Offense[kFirstWeapon], option.Amount, convert);
            sheet.Offense[kFirstWeapon].append(kWeaponMark);
            sheet.WeaponCaption[kFirstWeapon].append(kWeaponCaptionMark);
            break;
    }
}

}  // namespace png
