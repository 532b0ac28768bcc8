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

constexpr FigureRef Man(int i) { return {Field::kManoeuvre, i}; }
constexpr FigureRef Off(int i) { return {Field::kOffense, i}; }
constexpr FigureRef Gen(int i) { return {Field::kGeneralSkill, i}; }
constexpr FigureRef Sub(int i) { return {Field::kSubterfugeSkill, i}; }
constexpr FigureRef Mag(int i) { return {Field::kMagicalSkill, i}; }
constexpr FigureRef Var(int i) { return {Field::kVariousSkill, i}; }
constexpr FigureRef Spe(int i) { return {Field::kSpecial, i}; }

using K = OptionKind;

// clang-format off
// Indexed by the button: Command1(index).
constexpr auto kBackgroundOptions = std::to_array<BackgroundOption>({
    // caption               kind                   stat     amount             figures
    {"+2 FR",                K::kStatRaise,         kFR,     kStatRaiseAmount,  {}},
    {"+2 AG",                K::kStatRaise,         kAG,     kStatRaiseAmount,  {}},
    {"+2 CO",                K::kStatRaise,         kCO,     kStatRaiseAmount,  {}},
    {"+2 IN",                K::kStatRaise,         kIN,     kStatRaiseAmount,  {}},
    {"+2 IT",                K::kStatRaise,         kIT,     kStatRaiseAmount,  {}},
    {"+2 PR",                K::kStatRaise,         kPR,     kStatRaiseAmount,  {}},
    {"+10 Movimento",        K::kAddToFigures,      kNoStat, 10,                {Man(0), Man(1), Man(2), Man(3), Man(4)}},
    {"+5 Armi",              K::kAddToFigures,      kNoStat,  5,                {Off(0), Off(1)}},
    {"+5 Generiche",         K::kAddToFigures,      kNoStat,  5,                {Gen(0), Gen(1), Gen(2), Gen(3)}},
    {"+5 Sotterfugio",       K::kAddToFigures,      kNoStat,  5,                {Sub(0), Sub(1), Sub(2), Sub(3)}},
    {"+5 Magiche",           K::kAddToFigures,      kNoStat,  5,                {Mag(0), Mag(1), Mag(2)}},
    {"+5 BO/BD",             K::kAddToFigures,      kNoStat,  5,                {Off(0), Off(1), Spe(0), Spe(2), Mag(2)}},
    {"+10 Perc./Tracce",     K::kAddToFigures,      kNoStat, 10,                {Gen(3), Var(0)}},
    {"+3 PF/Grado",          K::kHitPointsPerLevel, kNoStat,  0,                {}},
    {"+10 Leadership",       K::kAddToFigures,      kNoStat, 10,                {Spe(1)}},
    {"+1 Lista Inc.",        K::kAddToSpellLists,   kNoStat,  1,                {}},
    {"+10 TR",               K::kAddToFigures,      kNoStat, 10,                {Spe(3), Spe(4), Spe(5), Spe(6)}},
    {"Add. +2",              K::kMarkPowerPoints,   kNoStat,  0,                {}},
    {"Arma +15",             K::kMarkFirstWeapon,   kNoStat, 15,                {}},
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
        const bool raise = option.Kind == OptionKind::kStatRaise;
        if (raise != (option.Stat != kNoStat)) return false;
        if (raise && (option.Stat < kFR || option.Stat >= kBonusCount ||
                      !std::string_view(option.Caption).ends_with(kStatNames[option.Stat]) ||
                      option.Amount != kStatRaiseAmount)) {
            return false;
        }
        const int count = FigureCount(option);
        if ((option.Kind == OptionKind::kAddToFigures) != (count > 0)) return false;
        for (int i = 0; i < kMaxOptionFigures; ++i) {
            if (i < count ? !InRange(option.Figures[i]) : !(option.Figures[i] == kNoFigure)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(OptionsAreWellFormed());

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

void RaiseStat(WindowState& state, int s, double amount) {
    auto& sheet = state.sheet;
    const auto& convert = state.convert;
    const auto si = static_cast<std::size_t>(s);

    const double step = BonusStep(convert.ExactRead(sheet.Stat[si]));
    sheet.Stat[si] = convert.DecimalWrite(convert.ExactRead(sheet.Stat[si]) + amount);
    if (convert.ExactRead(sheet.Stat[si]) > kStatCap) sheet.Stat[si] = convert.WholeWrite(kStatCap);
    AddToFigure(sheet.StatBonus[si], step, convert);

    // The realm is not chosen again: only the stat of the realm already held moves the points.
    const bool realm_stat =
        (s == kIN && sheet.RealmName == "Essenza") || (s == kIT && sheet.RealmName == "Flusso");
    if (realm_stat) {
        if (const auto per_level = PowerPointsPerLevel(convert.RoundedRead(sheet.Stat[si]))) {
            // Replaces the whole text, a power-points mark included.
            sheet.PowerPoints = convert.WholeWrite(*per_level * convert.RoundedRead(sheet.Level));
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
void AddHitPointsPerLevel(WindowState& state) {
    auto& hit_points = state.sheet.VariousSkill[1];
    const auto& convert = state.convert;
    const auto profession = FindProfession(state.controls.ProfessionSelected);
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

void PayBackgroundPoint(WindowState& state, int index) {
    auto& sheet = state.sheet;
    auto& controls = state.controls;
    const auto& convert = state.convert;

    // Tested before paying, so the last point can still be spent.
    if (convert.ExactRead(sheet.BackgroundPoints) <= 1) controls.OptionEnabled.fill(false);
    controls.OptionEnabled[static_cast<std::size_t>(index)] = false;
    sheet.BackgroundPoints = convert.DecimalWrite(convert.ExactRead(sheet.BackgroundPoints) - 1);
}

void ApplyBackgroundOption(WindowState& state, int index) {
    const auto& option = kBackgroundOptions[static_cast<std::size_t>(index)];
    auto& sheet = state.sheet;
    const auto& convert = state.convert;

    switch (option.Kind) {
        case OptionKind::kStatRaise:
            RaiseStat(state, option.Stat, option.Amount);
            break;
        case OptionKind::kAddToFigures:
            for (int i = 0; i < FigureCount(option); ++i) {
                const auto figure = option.Figures[static_cast<std::size_t>(i)];
                AddToFigure(FigureText(sheet, figure), option.Amount, convert);
            }
            break;
        case OptionKind::kAddToSpellLists:
            AddToFigure(sheet.SpellLists, option.Amount, convert);
            break;
        case OptionKind::kHitPointsPerLevel:
            AddHitPointsPerLevel(state);
            break;
        case OptionKind::kMarkPowerPoints:
            sheet.PowerPoints.append(kPowerPointsMark);
            break;
        case OptionKind::kMarkFirstWeapon:
            AddToFigure(sheet.Offense[0], option.Amount, convert);
            sheet.Offense[0].append(kWeaponMark);
            sheet.WeaponCaption[0].append(kWeaponCaptionMark);
            break;
    }
}

}  // namespace png
