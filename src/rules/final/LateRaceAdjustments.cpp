// The late race adjustments: changes a few races make after the totals.
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "rules/final/Final.h"
#include "rules/final/StatDependents.h"
#include "rules/race/RaceTable.h"
#include "sheet/TableChecks.h"

namespace png {

namespace {

// kAdd keeps any fraction the figure already holds, since it reads exactly and writes in decimal
// form; kShapeFromLevel discards the figure's earlier text and rebuilds it from the level alone.
enum class LateChange {
    kAdd,             // figure := exact read + amount, decimal write
    kShapeFromLevel,  // "Cambiare Forma": 10 per level, above 60 only 60 + the "PR" bonus
};

// A row applies only when Race equals the selected race's text exactly; Amount is read only by
// kAdd rows.
struct LateAdjustment {
    const char* Race;
    FigureRef Figure;
    LateChange Change;
    int Amount;
};

// Every row applies on its own, in this order; a race may have several.
// clang-format off
constexpr std::array<LateAdjustment, 11> kLateAdjustments = std::to_array<LateAdjustment>({
    // race               figure                                        change                        amount
    {"Nùmenoreano Nero",   {Field::kOffense, kFirstWeapon},              LateChange::kAdd,              10},
    {"Nùmenoreano Nero",   {Field::kSpecial, kDefensiveBonus},           LateChange::kAdd,             -10},
    {"Elfo Noldor",        {Field::kMagicalSkill, kMagicItems},          LateChange::kAdd,              20},
    {"Elfo Silvano",       {Field::kSubterfugeSkill, kAmbush},           LateChange::kAdd,              10},
    {"Elfo Silvano",       {Field::kSubterfugeSkill, kHiding},           LateChange::kAdd,              10},
    {"Wose",               {Field::kGeneralSkill, kTracking},            LateChange::kAdd,              25},
    {"Nano",               {Field::kGeneralSkill, kSwimming},            LateChange::kAdd,             -50},
    {"Dunlandiano",        {Field::kGeneralSkill, kClimbing},            LateChange::kAdd,              20},
    {"Beorniano",          {Field::kVariousSkill, kFirstSecondarySkill}, LateChange::kShapeFromLevel,    0},
    {"Lossoth",            {Field::kVariousSkill, kPerception},          LateChange::kAdd,              10},
    {"Uomo dei Boschi",    {Field::kGeneralSkill, kClimbing},            LateChange::kAdd,              20},
});
// clang-format on
static_assert(std::ranges::all_of(kLateAdjustments, [](const LateAdjustment& row) {
    // A misspelt race name fails the build here instead of silently never matching.
    return InRange(row.Figure) && IsOneOf(kRaceNames, std::string_view(row.Race));
}));
// A race never adjusts one figure twice, but two races may share a figure, as Dunlandiano and Uomo
// dei Boschi both add 20 to Climbing.
static_assert(NoKeyTwice(kLateAdjustments, [](const LateAdjustment& row) {
    return std::pair(std::string_view(row.Race), row.Figure);
}));

// Worked: level 4 gives 40; level 7 gives 70, above 60, so with a PR bonus of 5 the figure becomes
// 65.
constexpr int kShapePerLevel = 10;
constexpr int kShapeCap = 60;

}  // namespace

void ApplyLateRaceAdjustments(SheetState& state, std::string_view race) {
    const auto& convert = state.convert;
    for (const auto& row : kLateAdjustments) {
        // A race with no rows, or a name that matches none, leaves the sheet unchanged.
        if (race != std::string_view(row.Race)) continue;
        auto& text = FigureText(state.sheet, row.Figure);
        switch (row.Change) {
            case LateChange::kAdd:
                text = convert.DecimalWrite(convert.ExactRead(text) + row.Amount);
                break;
            case LateChange::kShapeFromLevel:
                // The level is rounded before multiplying, and the cap is tested on the written
                // figure, so level 6 gives exactly 60 and keeps it.
                text = convert.WholeWrite(convert.RoundedRead(state.sheet.Level) * kShapePerLevel);
                if (convert.ExactRead(text) > kShapeCap) {
                    text = convert.WholeWrite(convert.RoundedRead(state.sheet.StatBonus[kPR]) +
                                              kShapeCap);
                }
                break;
        }
    }
}

}  // namespace png
