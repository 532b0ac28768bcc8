// The nineteen background options: paying for one, the stat raises and the fixed improvements.
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "rules/final/Final.h"
#include "rules/final/StatDependents.h"
#include "rules/profession/ProfessionTables.h"

namespace png {

namespace {

// What an option does.
enum class OptionKind {
    kStatRaise,          // the stat whose index is the option's index rises by 2
    kAddToFigures,       // each listed figure rises by the amount
    kAddToSpellLists,    // SpellLists rises by the amount
    kHitPointsPerLevel,  // VariousSkill 1 gains half of its rolled part
    kMarkPowerPoints,    // PowerPoints gets kPowerPointsMark appended
    kMarkFirstWeapon,    // Offense 0 rises by the amount and gets kWeaponMark
};

inline constexpr int kMaxOptionFigures = 5;

struct BackgroundOption {
    const char* caption;
    OptionKind kind;
    double amount;
    int figure_count;
    std::array<FigureRef, kMaxOptionFigures> figures;  // in the order they are changed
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
constexpr std::array<BackgroundOption, kOptionCount> kBackgroundOptions = {{
    // caption               kind                   amount  n  figures
    {"+2 FR",                K::kStatRaise,          2,     0, {}},
    {"+2 AG",                K::kStatRaise,          2,     0, {}},
    {"+2 CO",                K::kStatRaise,          2,     0, {}},
    {"+2 IN",                K::kStatRaise,          2,     0, {}},
    {"+2 IT",                K::kStatRaise,          2,     0, {}},
    {"+2 PR",                K::kStatRaise,          2,     0, {}},
    {"+10 Movimento",        K::kAddToFigures,      10,     5, {Man(0), Man(1), Man(2), Man(3), Man(4)}},
    {"+5 Armi",              K::kAddToFigures,       5,     2, {Off(0), Off(1)}},
    {"+5 Generiche",         K::kAddToFigures,       5,     4, {Gen(0), Gen(1), Gen(2), Gen(3)}},
    {"+5 Sotterfugio",       K::kAddToFigures,       5,     4, {Sub(0), Sub(1), Sub(2), Sub(3)}},
    {"+5 Magiche",           K::kAddToFigures,       5,     3, {Mag(0), Mag(1), Mag(2)}},
    {"+5 BO/BD",             K::kAddToFigures,       5,     5, {Off(0), Off(1), Spe(0), Spe(2), Mag(2)}},
    {"+10 Perc./Tracce",     K::kAddToFigures,      10,     2, {Gen(3), Var(0)}},
    {"+3 PF/Grado",          K::kHitPointsPerLevel,  0,     0, {}},
    {"+10 Leadership",       K::kAddToFigures,      10,     1, {Spe(1)}},
    {"+1 Lista Inc.",        K::kAddToSpellLists,    1,     0, {}},
    {"+10 TR",               K::kAddToFigures,      10,     4, {Spe(3), Spe(4), Spe(5), Spe(6)}},
    {"Add. +2",              K::kMarkPowerPoints,    0,     0, {}},
    {"Arma +15",             K::kMarkFirstWeapon,   15,     0, {}},
}};
static_assert(kBackgroundOptions.size() == kOptionCount);

// Stat values before a raise that move the stat into a higher bonus band, and by how much the
// bonus rises. Every other value leaves the bonus as it is.
struct BonusStepRow {
    double stat_before;
    double step;
};
constexpr std::array<BonusStepRow, 12> kBonusSteps = {{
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
}};
static_assert(kBonusSteps.size() == 12);
// clang-format on

constexpr double kStatCap = 102;
constexpr std::string_view kWeaponMark = "*";
constexpr std::string_view kWeaponCaptionMark = " + 15";
constexpr std::string_view kPowerPointsMark = " + 2";

// Adds `amount` to a figure (exact read, decimal write). A figure that ends in the weapon mark
// keeps it at the end: "57*" plus 5 gives "62*". A plain figure stays plain.
void AddToFigure(std::string& figure, double amount, const Conversions& conv) {
    const bool marked = figure.ends_with(kWeaponMark);
    figure = conv.DecimalWrite(conv.ExactRead(figure) + amount);
    if (marked) figure.append(kWeaponMark);
}

double BonusStep(double stat_before) {
    for (const auto& row : kBonusSteps) {
        if (row.stat_before == stat_before) return row.step;
    }
    return 0;
}

void RaiseStat(GeneratorState& g, int s, double amount) {
    auto& sheet = g.sheet;
    const auto& conv = g.conv;
    const auto si = static_cast<std::size_t>(s);

    const double step = BonusStep(conv.ExactRead(sheet.Stat[si]));
    sheet.Stat[si] = conv.DecimalWrite(conv.ExactRead(sheet.Stat[si]) + amount);
    if (conv.ExactRead(sheet.Stat[si]) > kStatCap) sheet.Stat[si] = conv.WholeWrite(kStatCap);
    AddToFigure(sheet.StatBonus[si], step, conv);

    // The realm is not chosen again: only the stat of the realm already held moves the points.
    const bool realm_stat =
        (s == kIN && sheet.RealmName == "Essenza") || (s == kIT && sheet.RealmName == "Flusso");
    if (realm_stat) {
        if (const auto per_level = PowerPointsPerLevel(conv.RoundedRead(sheet.Stat[si]))) {
            // Replaces the whole text, a power-points mark included.
            sheet.PowerPoints = conv.WholeWrite(*per_level * conv.RoundedRead(sheet.Level));
        }
    }

    // Written even when the step is 0, which puts each figure's text in its plain form.
    for (const auto& row : kStatDependents) {
        if (row.stat == s && RowApplies(row, g.vars)) {
            AddToFigure(FigureText(sheet, row.figure), step, conv);
        }
    }
}

// Half of the hit points' rolled part, rounded down, on top of the hit points. The rolled part is
// what is left after the fixed 5, the warrior's 2 per level and the "CO" bonus.
void AddHitPointsPerLevel(GeneratorState& g, int warrior_bonus) {
    auto& hit_points = g.sheet.VariousSkill[1];
    const auto& conv = g.conv;
    const double current = conv.ExactRead(hit_points);
    const double rolled = current - 5 - warrior_bonus - conv.RoundedRead(g.sheet.StatBonus[kCO]);
    hit_points = conv.DecimalWrite(current + std::floor(rolled / 2));
}

}  // namespace

void SpendBackgroundPoint(GeneratorState& g, int index) {
    const auto& option = kBackgroundOptions[static_cast<std::size_t>(index)];
    auto& sheet = g.sheet;
    auto& controls = g.controls;
    const auto& conv = g.conv;

    // Tested before paying, so the last point can still be spent.
    if (conv.ExactRead(sheet.BackgroundPoints) <= 1) controls.OptionEnabled.fill(false);
    controls.OptionEnabled[static_cast<std::size_t>(index)] = false;
    sheet.BackgroundPoints = conv.DecimalWrite(conv.ExactRead(sheet.BackgroundPoints) - 1);
    const int warrior_bonus =
        controls.ProfessionSelected == "Guerriero" ? conv.RoundedRead(sheet.Level) * 2 : 0;

    switch (option.kind) {
        case OptionKind::kStatRaise:
            RaiseStat(g, index, option.amount);
            break;
        case OptionKind::kAddToFigures:
            for (int i = 0; i < option.figure_count; ++i) {
                const auto figure = option.figures[static_cast<std::size_t>(i)];
                AddToFigure(FigureText(sheet, figure), option.amount, conv);
            }
            break;
        case OptionKind::kAddToSpellLists:
            AddToFigure(sheet.SpellLists, option.amount, conv);
            break;
        case OptionKind::kHitPointsPerLevel:
            AddHitPointsPerLevel(g, warrior_bonus);
            break;
        case OptionKind::kMarkPowerPoints:
            sheet.PowerPoints.append(kPowerPointsMark);
            break;
        case OptionKind::kMarkFirstWeapon:
            AddToFigure(sheet.Offense[0], option.amount, conv);
            sheet.Offense[0].append(kWeaponMark);
            sheet.WeaponCaption[0].append(kWeaponCaptionMark);
            break;
    }
}

}  // namespace png
