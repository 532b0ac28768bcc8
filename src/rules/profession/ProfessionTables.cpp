// The constant tables of the six professions. Each table is built with std::to_array, so a row
// too many or too few does not compile against the size its declaration gives.
#include "rules/profession/ProfessionTables.h"

#include <algorithm>
#include <string_view>

#include "rules/race/RaceTable.h"
#include "sheet/TableChecks.h"

namespace png {

namespace {

using enum Increment;
using enum Field;

constexpr bool kYes = true;
constexpr bool kNo = false;

}  // namespace

// clang-format off
constexpr std::array<ProfessionRow, kProfessionCount> kProfessionTable = std::to_array<ProfessionRow>({
    // index     name        code          prime  realm                              dice  spell lists              trial below  armour in the roster
    {kGuerriero, "Guerriero", "Guerriero",  kFR,   RealmRule::kEssenzaIfInAtLeastIt,  2.0,  SpellListRule::kNone,     0,           RosterArmour::kHeaviestWorn},
    {kRanger,    "Ranger",    "Ranger   ",  kCO,   RealmRule::kFlusso,                1.5,  SpellListRule::kTrials,   20,          RosterArmour::kLeather},
    {kScout,     "Scout",     "Scout    ",  kAG,   RealmRule::kEssenzaIfInAboveIt,    1.5,  SpellListRule::kNone,     0,           RosterArmour::kHeaviestWorn},
    {kMago,      "Mago",      "Mago     ",  kIN,   RealmRule::kEssenza,               1.0,  SpellListRule::kAddLevel, 0,           RosterArmour::kNone},
    {kBardo,     "Bardo",     "Bardo    ",  kPR,   RealmRule::kEssenza,               1.0,  SpellListRule::kTrials,   40,          RosterArmour::kHeaviestWorn},
    {kAnimista,  "Animista",  "Animista ",  kIT,   RealmRule::kFlusso,                1.0,  SpellListRule::kAddLevel, 0,           RosterArmour::kLeather},
});

namespace {

// Power points per level by the realm stat: the row of the highest threshold the stat reaches.
// Below the last threshold PowerPoints is not written.
struct PowerPointRow {
    int Threshold;
    int Points;
};

constexpr auto kPowerPointTable = std::to_array<PowerPointRow>({
    // realm stat at least   points per level
    {102,                    4},
    {100,                    3},
    {95,                     2},
    {75,                     1},
});

}  // namespace

std::optional<int> PowerPointsPerLevel(int realm_stat) {
    for (const auto& row : kPowerPointTable) {
        if (realm_stat >= row.Threshold) return row.Points;
    }
    return std::nullopt;
}

constexpr std::array<DevelopmentRow, 16> kDevelopmentTable = std::to_array<DevelopmentRow>({
    // figure                      Guerriero          Ranger             Scout              Mago               Bardo              Animista
    {{kManoeuvre, kChain},        {k10PerLevel,       k5PerLevel,        k5PerLevelAbove6,  kNone,             kNone,             k5PerLevelAbove6}},   // "Corazza di Maglia"
    {{kManoeuvre, kRigidLeather}, {k5PerLevel,        k5PerLevel,        k5PerLevel,        kNone,             kNone,             k5PerLevel}},         // "Cuoio Rinforzato"
    {{kOffense, 0},               {k10PerLevel,       k10PerLevel,       k10PerLevel,       kNone,             k5PerLevel,        k5PerLevel}},
    {{kOffense, 1},               {k5PerLevel,        kNone,             kNone,             kNone,             k5PerLevel,        kNone}},
    {{kGeneralSkill, 0},          {k5Per2LevelsFrom1, k5PerLevel,        k5Per2LevelsFrom1, k5Per2LevelsFrom1, k5Per2LevelsFrom1, k5Per4LevelsFrom1}},  // "Arrampicarsi"
    {{kGeneralSkill, 1},          {k5Per2LevelsFrom1, k5PerLevel,        k5Per2LevelsFrom1, k5Per2LevelsFrom1, k5Per2LevelsFrom1, k5Per4LevelsFrom2}},  // "Cavalcare"
    {{kGeneralSkill, 2},          {k5Per2LevelsFrom2, k5PerLevel,        k5Per2LevelsFrom2, k5Per2LevelsFrom2, k5Per2LevelsFrom2, k5Per4LevelsFrom3}},  // "Nuotare"
    {{kGeneralSkill, 3},          {k5Per2LevelsFrom2, k5PerLevel,        k5Per2LevelsFrom2, k5Per2LevelsFrom2, k5Per2LevelsFrom2, k5Per2LevelsFrom2}},  // "Seguire tracce"
    {{kSubterfugeSkill, 0},       {k5Per2LevelsFrom1, k5Per2LevelsFrom1, k5PerLevel,        kNone,             k5Per2LevelsFrom1, k5Per2LevelsFrom1}},  // "Cogliere alle spalle"
    {{kSubterfugeSkill, 1},       {k5Per2LevelsFrom1, k5Per2LevelsFrom1, k10PerLevel,       kNone,             k5Per2LevelsFrom1, k5Per2LevelsFrom1}},  // "Nascondersi"
    {{kSubterfugeSkill, 2},       {k5Per2LevelsFrom2, k5Per2LevelsFrom2, k5PerLevel,        kNone,             k5Per2LevelsFrom2, k5Per2LevelsFrom2}},  // "Scassinare"
    {{kSubterfugeSkill, 3},       {k5Per2LevelsFrom2, k5Per2LevelsFrom2, k5PerLevel,        kNone,             k5Per2LevelsFrom2, k5Per2LevelsFrom2}},  // "Disattivare trappole"
    {{kMagicalSkill, 0},          {kNone,             kNone,             kNone,             k5PerLevel,        k5PerLevel,        k5PerLevel}},         // "Lettura Rune"
    {{kMagicalSkill, 1},          {kNone,             kNone,             kNone,             k5PerLevel,        k5PerLevel,        k5PerLevel}},         // "Uso Oggetti Magici"
    {{kMagicalSkill, 2},          {kNone,             kNone,             kNone,             k10PerLevel,       k5PerLevel,        k5PerLevel}},         // "Incantesimi Diretti"
    {{kVariousSkill, 0},          {k5PerLevel,        k5PerLevel,        k5PerLevel,        k5PerLevel,        k10PerLevel,       kNone}},              // "Percezione"
});

constexpr std::array<CompressionRow, 5> kCompressionTable = std::to_array<CompressionRow>({
    // group           first  count    Guerriero  Ranger  Scout  Mago  Bardo  Animista
    {kOffense,         0,     2,      {kYes,      kYes,   kYes,  kNo,  kYes,  kYes}},
    {kGeneralSkill,    0,     4,      {kYes,      kYes,   kYes,  kYes, kYes,  kYes}},
    {kSubterfugeSkill, 0,     4,      {kYes,      kYes,   kYes,  kNo,  kYes,  kYes}},
    {kMagicalSkill,    0,     3,      {kNo,       kNo,    kNo,   kYes, kYes,  kYes}},
    {kVariousSkill,    0,     1,      {kYes,      kYes,   kYes,  kYes, kYes,  kNo}},   // "Percezione" only
});

constexpr std::array<LevelBonusRow, 16> kLevelBonusTable = std::to_array<LevelBonusRow>({
    // figure                        times L:  Guerriero Ranger Scout Mago Bardo Animista
    {{kOffense,         0},                   {3,        2,     1,    0,   1,    0}},
    {{kOffense,         1},                   {3,        2,     1,    0,   1,    0}},
    {{kGeneralSkill,    0},                   {1,        3,     1,    0,   1,    1}},  // "Arrampicarsi"
    {{kGeneralSkill,    1},                   {1,        3,     1,    0,   1,    1}},  // "Cavalcare"
    {{kGeneralSkill,    2},                   {1,        3,     1,    0,   1,    1}},  // "Nuotare"
    {{kGeneralSkill,    3},                   {1,        3,     1,    0,   1,    1}},  // "Seguire tracce"
    {{kSubterfugeSkill, 0},                   {0,        0,     2,    0,   1,    0}},  // "Cogliere alle spalle"
    {{kSubterfugeSkill, 2},                   {0,        0,     2,    0,   1,    0}},  // "Scassinare"
    {{kSubterfugeSkill, 3},                   {0,        0,     2,    0,   1,    0}},  // "Disattivare trappole"
    {{kSubterfugeSkill, 1},                   {0,        2,     2,    0,   1,    0}},  // "Nascondersi"
    {{kMagicalSkill,    0},                   {0,        0,     0,    2,   1,    1}},  // "Lettura Rune"
    {{kMagicalSkill,    1},                   {0,        0,     0,    2,   1,    1}},  // "Uso Oggetti Magici"
    {{kMagicalSkill,    2},                   {0,        0,     0,    3,   1,    2}},  // "Incantesimi Diretti"
    {{kVariousSkill,    0},                   {0,        2,     3,    0,   1,    1}},  // "Percezione"
    {{kVariousSkill,    1},                   {2,        0,     0,    0,   0,    0}},  // "Resistenza Fisica"
    {{kSpecial,         0},                   {0,        0,     0,    2,   1,    2}},  // "Incantesimi Base"
});
// clang-format on
// Each row stands at the place of its ProfessionIndex, and names a profession of its own.
static_assert([] {
    for (std::size_t i = 0; i < kProfessionTable.size(); ++i) {
        if (kProfessionTable[i].Index != static_cast<ProfessionIndex>(i)) return false;
    }
    return true;
}());
static_assert(NoKeyTwice(kProfessionTable,
                         [](const ProfessionRow& row) { return std::string_view(row.Name); }));
// The race step offers professions by name: each name it offers is a row of this table, once per
// group.
static_assert(std::ranges::all_of(kProfessionOffers, [](const ProfessionOffer& offer) {
    for (std::size_t i = 0; i < offer.Professions.size(); ++i) {
        const std::string_view name = OfferedName(offer.Professions[i]);
        if (name.empty()) continue;
        if (std::ranges::none_of(kProfessionTable,
                                 [&](const ProfessionRow& row) { return name == row.Name; })) {
            return false;
        }
        for (std::size_t j = i + 1; j < offer.Professions.size(); ++j) {
            if (OfferedName(offer.Professions[j]) == name) return false;
        }
    }
    return true;
}));
// A figure, or a group, listed twice would be taken once and the other row ignored.
static_assert(NoKeyTwice(kDevelopmentTable, [](const DevelopmentRow& row) { return row.Figure; }));
static_assert(NoKeyTwice(kLevelBonusTable, [](const LevelBonusRow& row) { return row.Figure; }));
static_assert(NoKeyTwice(kCompressionTable, [](const CompressionRow& row) { return row.Group; }));
static_assert(std::ranges::all_of(kDevelopmentTable,
                                  [](const DevelopmentRow& row) { return InRange(row.Figure); }));
static_assert(std::ranges::all_of(kLevelBonusTable,
                                  [](const LevelBonusRow& row) { return InRange(row.Figure); }));
static_assert(std::ranges::all_of(kCompressionTable, [](const CompressionRow& row) {
    return InRange({row.Group, row.First}) && InRange({row.Group, row.First + row.Count - 1});
}));

namespace {

// Whether `profession` develops at least one entry of the group `row`.
constexpr bool DevelopsGroup(const CompressionRow& row, std::size_t profession) {
    for (const auto& dev : kDevelopmentTable) {
        if (dev.Figure.Group == row.Group && dev.Figure.Index >= row.First &&
            dev.Figure.Index < row.First + row.Count && dev.Increments[profession] != kNone) {
            return true;
        }
    }
    return false;
}

// A group is compressed exactly when the profession develops one of its entries; the two tables
// are written out separately, so they are checked against each other here.
constexpr bool CompressionMatchesDevelopment() {
    for (const auto& row : kCompressionTable) {
        for (std::size_t p = 0; p < kProfessionCount; ++p) {
            if (row.Compressed[p] != DevelopsGroup(row, p)) return false;
        }
    }
    return true;
}
static_assert(CompressionMatchesDevelopment());

}  // namespace

std::optional<ProfessionIndex> FindProfession(std::string_view name) {
    for (std::size_t i = 0; i < kProfessionTable.size(); ++i) {
        if (name == kProfessionTable[i].Name) return static_cast<ProfessionIndex>(i);
    }
    return std::nullopt;
}

int LevelBonusTimes(ProfessionIndex profession, FigureRef figure) {
    for (const auto& row : kLevelBonusTable) {
        if (row.Figure == figure) return row.TimesLevel[static_cast<std::size_t>(profession)];
    }
    return 0;
}

}  // namespace png
