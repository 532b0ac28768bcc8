// The nineteen background options: paying for one, the stat raises and the fixed improvements.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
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

inline constexpr int kMaxOptionFigures = 5;
inline constexpr double kStatRaiseAmount = 2;
inline constexpr FigureRef kNoFigure{};  // fills the places after an option's last figure

struct BackgroundOption {
    const char* Caption;
    OptionKind Kind;
    int Stat;  // the stat that kStatRaise raises; kNoStat for the other kinds
    double Amount;
    std::array<FigureRef, kMaxOptionFigures> Figures;  // in the order they are changed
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

// clang-format off
// Indexed by the button: Command1(index).
constexpr auto kBackgroundOptions = std::to_array<BackgroundOption>({
    // caption           kind                 stat      amount             figures
    {"+2 FR",            kStatRaise,          kFR,      kStatRaiseAmount,  {}},
    {"+2 AG",            kStatRaise,          kAG,      kStatRaiseAmount,  {}},
    {"+2 CO",            kStatRaise,          kCO,      kStatRaiseAmount,  {}},
    {"+2 IN",            kStatRaise,          kIN,      kStatRaiseAmount,  {}},
    {"+2 IT",            kStatRaise,          kIT,      kStatRaiseAmount,  {}},
    {"+2 PR",            kStatRaise,          kPR,      kStatRaiseAmount,  {}},
    {"+10 Movimento",    kAddToFigures,       kNoStat,  10,                {Manoeuvre(0), Manoeuvre(1), Manoeuvre(2), Manoeuvre(3), Manoeuvre(4)}},
    {"+5 Armi",          kAddToFigures,       kNoStat,  5,                 {Offense(0), Offense(1)}},
    {"+5 Generiche",     kAddToFigures,       kNoStat,  5,                 {General(0), General(1), General(2), General(3)}},
    {"+5 Sotterfugio",   kAddToFigures,       kNoStat,  5,                 {Subterfuge(0), Subterfuge(1), Subterfuge(2), Subterfuge(3)}},
    {"+5 Magiche",       kAddToFigures,       kNoStat,  5,                 {Magical(0), Magical(1), Magical(2)}},
    {"+5 BO/BD",         kAddToFigures,       kNoStat,  5,                 {Offense(0), Offense(1), Special(0), Special(2), Magical(2)}},
    {"+10 Perc./Tracce", kAddToFigures,       kNoStat,  10,                {General(3), Various(0)}},
    {"+3 PF/Grado",      kHitPointsPerLevel,  kNoStat,  0,                 {}},
    {"+10 Leadership",   kAddToFigures,       kNoStat,  10,                {Special(1)}},
    {"+1 Lista Inc.",    kAddToSpellLists,    kNoStat,  1,                 {}},
    {"+10 TR",           kAddToFigures,       kNoStat,  10,                {Special(3), Special(4), Special(5), Special(6)}},
    {"Add. +2",          kMarkPowerPoints,    kNoStat,  0,                 {}},
    {"Arma +15",         kMarkFirstWeapon,    kNoStat,  15,                {}},
});
// clang-format on
static_assert(kBackgroundOptions.size() == kOptionCount, "one option per button");

// The number of figures an option lists: those before the first kNoFigure.
constexpr int FigureCount(const BackgroundOption& option) {
    int count = 0;
    while (count < kMaxOptionFigures && !(option.Figures[count] == kNoFigure)) ++count;
    return count;
}

// A stat raise names its stat (as its caption does, "+2 FR") and raises by the amount the bonus
// steps are worked out for; an option that changes figures lists at least one, each an entry in
// use, with nothing after the last.
constexpr bool OptionsAreWellFormed() {
    for (const BackgroundOption& option : kBackgroundOptions) {
        const bool raise = option.Kind == kStatRaise;
        if (raise != (option.Stat != kNoStat)) return false;
        if (raise && (option.Stat < kFR || option.Stat >= kBonusCount ||
                      !std::string_view(option.Caption).ends_with(kStatNames[option.Stat]) ||
                      option.Amount != kStatRaiseAmount)) {
            return false;
        }
        const int count = FigureCount(option);
        if ((option.Kind == kAddToFigures) != (count > 0)) return false;
        for (int i = 0; i < kMaxOptionFigures; ++i) {
            if (i < count ? !InRange(option.Figures[i]) : !(option.Figures[i] == kNoFigure)) {
                return false;
            }
            // A figure listed twice would take the amount twice.
            for (int j = i + 1; j < count; ++j) {
                if (option.Figures[i] == option.Figures[j]) return false;
            }
        }
    }
    return true;
}
static_assert(OptionsAreWellFormed());
static_assert(NoKeyTwice(kBackgroundOptions, [](const BackgroundOption& option) {
    return std::string_view(option.Caption);
}));

// Stat values before a raise that move the stat into a higher bonus band, and by how much the
// bonus rises. Every other value leaves the bonus as it is.
struct BonusStepRow {
    double StatBefore;
    double Step;
};
// clang-format off
constexpr auto kBonusSteps = std::to_array<BonusStepRow>({
    // before  step
    { 73,       5},
    { 74,       5},
    { 88,       5},
    { 89,       5},
    { 93,       5},
    { 94,       5},
    { 96,       5},
    { 97,       5},
    { 98,       5},
    { 99,      10},
    {100,      10},
    {101,       5},
});
// clang-format on

constexpr double kStatCap = 102;

constexpr double BonusStep(double stat_before) {
    for (const auto& row : kBonusSteps) {
        if (row.StatBefore == stat_before) return row.Step;
    }
    return 0;
}

// The steps repeat what the stat-bonus table gives before and after a raise (capped at 102), so
// the two are checked against each other for every whole stat.
constexpr bool BonusStepsMatchTheBonusTable() {
    for (int stat = 1; stat <= 102; ++stat) {
        const double after = std::min(stat + kStatRaiseAmount, kStatCap);
        if (BonusStep(stat) != StatBonusFor(after) - StatBonusFor(stat)) return false;
    }
    return true;
}
static_assert(BonusStepsMatchTheBonusTable());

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
    auto& hit_points = state.sheet.VariousSkill[1];
    const auto& convert = state.convert;
    const int times_level =
        profession ? LevelBonusTimes(*profession, {Field::kVariousSkill, 1}) : 0;
    const int level_bonus =
        times_level != 0 ? convert.RoundedRead(state.sheet.Level) * times_level : 0;
    const double current = convert.ExactRead(hit_points);
    const double rolled =
        current - 5 - level_bonus - convert.RoundedRead(state.sheet.StatBonus[kCO]);
    hit_points = convert.DecimalWrite(current + std::floor(rolled / 2));
}

}  // namespace

std::string_view BackgroundOptionCaption(int index) {
    return kBackgroundOptions[static_cast<std::size_t>(index)].Caption;
}

bool PayBackgroundPoint(SheetState& state) {
    auto& points = state.sheet.BackgroundPoints;
    const auto& convert = state.convert;

    // Tested before paying, so the last point can still be spent.
    const bool last = convert.ExactRead(points) <= 1;
    points = convert.DecimalWrite(convert.ExactRead(points) - 1);
    return last;
}

void ApplyBackgroundOption(SheetState& state, int index,
                           std::optional<ProfessionIndex> profession) {
    const auto& option = kBackgroundOptions[static_cast<std::size_t>(index)];
    auto& sheet = state.sheet;
    const auto& convert = state.convert;

    switch (option.Kind) {
        case kStatRaise:
            RaiseStat(state, option.Stat, option.Amount);
            break;
        case kAddToFigures:
            for (int i = 0; i < FigureCount(option); ++i) {
                const auto figure = option.Figures[static_cast<std::size_t>(i)];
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
            AddToFigure(sheet.Offense[0], option.Amount, convert);
            sheet.Offense[0].append(kWeaponMark);
            sheet.WeaponCaption[0].append(kWeaponCaptionMark);
            break;
    }
}

}  // namespace png
