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
    // figure                          Guerriero          Ranger             Scout              Mago               Bardo              Animista
    {{kManoeuvre, kChain},                {k10PerLevel,       k5PerLevel,        k5PerLevelAbove6,  kNone,             kNone,             k5PerLevelAbove6}},
    {{kManoeuvre, kRigidLeather},         {k5PerLevel,        k5PerLevel,        k5PerLevel,        kNone,             kNone,             k5PerLevel}},
    {{kOffense, kFirstWeapon},            {k10PerLevel,       k10PerLevel,       k10PerLevel,       kNone,             k5PerLevel,        k5PerLevel}},
    {{kOffense, kSecondWeapon},           {k5PerLevel,        kNone,             kNone,             kNone,             k5PerLevel,        kNone}},
    {{kGeneralSkill, kClimbing},          {k5Per2LevelsFrom1, k5PerLevel,        k5Per2LevelsFrom1, k5Per2LevelsFrom1, k5Per2LevelsFrom1, k5Per4LevelsFrom1}},
    {{kGeneralSkill, kRiding},            {k5Per2LevelsFrom1, k5PerLevel,        k5Per2LevelsFrom1, k5Per2LevelsFrom1, k5Per2LevelsFrom1, k5Per4LevelsFrom2}},
    {{kGeneralSkill, kSwimming},          {k5Per2LevelsFrom2, k5PerLevel,        k5Per2LevelsFrom2, k5Per2LevelsFrom2, k5Per2LevelsFrom2, k5Per4LevelsFrom3}},
    {{kGeneralSkill, kTracking},          {k5Per2LevelsFrom2, k5PerLevel,        k5Per2LevelsFrom2, k5Per2LevelsFrom2, k5Per2LevelsFrom2, k5Per2LevelsFrom2}},
    {{kSubterfugeSkill, kAmbush},         {k5Per2LevelsFrom1, k5Per2LevelsFrom1, k5PerLevel,        kNone,             k5Per2LevelsFrom1, k5Per2LevelsFrom1}},
    {{kSubterfugeSkill, kHiding},         {k5Per2LevelsFrom1, k5Per2LevelsFrom1, k10PerLevel,       kNone,             k5Per2LevelsFrom1, k5Per2LevelsFrom1}},
    {{kSubterfugeSkill, kLockPicking},    {k5Per2LevelsFrom2, k5Per2LevelsFrom2, k5PerLevel,        kNone,             k5Per2LevelsFrom2, k5Per2LevelsFrom2}},
    {{kSubterfugeSkill, kDisarmingTraps}, {k5Per2LevelsFrom2, k5Per2LevelsFrom2, k5PerLevel,        kNone,             k5Per2LevelsFrom2, k5Per2LevelsFrom2}},
    {{kMagicalSkill, kRuneReading},       {kNone,             kNone,             kNone,             k5PerLevel,        k5PerLevel,        k5PerLevel}},
    {{kMagicalSkill, kMagicItems},        {kNone,             kNone,             kNone,             k5PerLevel,        k5PerLevel,        k5PerLevel}},
    {{kMagicalSkill, kDirectedSpells},    {kNone,             kNone,             kNone,             k10PerLevel,       k5PerLevel,        k5PerLevel}},
    {{kVariousSkill, kPerception},        {k5PerLevel,        k5PerLevel,        k5PerLevel,        k5PerLevel,        k10PerLevel,       kNone}},
});
// clang-format on

namespace {

// The skill groups, in the order the blocks take them: the entries first .. first + count - 1 of
// a field, developed and compressed together.
struct SkillGroup {
    Field Group;
    int First;
    int Count;
};

// clang-format off
constexpr auto kSkillGroups = std::to_array<SkillGroup>({
    // group           first         count
    {kOffense,         kFirstWeapon, kWeaponCount},
    {kGeneralSkill,    kClimbing,    kGeneralSkillCount},
    {kSubterfugeSkill, kAmbush,      kSubterfugeSkillCount},
    {kMagicalSkill,    kRuneReading, kMagicalSkillCount},
    {kVariousSkill,    kPerception,  1},
});
// clang-format on

// Whether `profession` develops at least one entry of `group`.
constexpr bool DevelopsGroup(const SkillGroup& group, std::size_t profession) {
    for (const auto& dev : kDevelopmentTable) {
        if (dev.Figure.Group == group.Group && dev.Figure.Index >= group.First &&
            dev.Figure.Index < group.First + group.Count && dev.Increments[profession] != kNone) {
            return true;
        }
    }
    return false;
}

}  // namespace

// A profession compresses a group exactly when it develops one of the group's entries.
constexpr std::array<CompressionRow, 5> kCompressionTable = [] {
    std::array<CompressionRow, 5> rows{};
    static_assert(kSkillGroups.size() == rows.size());
    for (std::size_t g = 0; g < rows.size(); ++g) {
        const SkillGroup& group = kSkillGroups[g];
        rows[g] = {group.Group, group.First, group.Count, {}};
        for (std::size_t p = 0; p < kProfessionCount; ++p) {
            rows[g].Compressed[p] = DevelopsGroup(group, p);
        }
    }
    return rows;
}();

// clang-format off
constexpr std::array<LevelBonusRow, 16> kLevelBonusTable = std::to_array<LevelBonusRow>({
    // figure                              times L:  Guerriero Ranger Scout Mago Bardo Animista
    {{kOffense, kFirstWeapon},                {3,        2,     1,    0,   1,    0}},
    {{kOffense, kSecondWeapon},               {3,        2,     1,    0,   1,    0}},
    {{kGeneralSkill, kClimbing},              {1,        3,     1,    0,   1,    1}},
    {{kGeneralSkill, kRiding},                {1,        3,     1,    0,   1,    1}},
    {{kGeneralSkill, kSwimming},              {1,        3,     1,    0,   1,    1}},
    {{kGeneralSkill, kTracking},              {1,        3,     1,    0,   1,    1}},
    {{kSubterfugeSkill, kAmbush},             {0,        0,     2,    0,   1,    0}},
    {{kSubterfugeSkill, kLockPicking},        {0,        0,     2,    0,   1,    0}},
    {{kSubterfugeSkill, kDisarmingTraps},     {0,        0,     2,    0,   1,    0}},
    {{kSubterfugeSkill, kHiding},             {0,        2,     2,    0,   1,    0}},
    {{kMagicalSkill, kRuneReading},           {0,        0,     0,    2,   1,    1}},
    {{kMagicalSkill, kMagicItems},            {0,        0,     0,    2,   1,    1}},
    {{kMagicalSkill, kDirectedSpells},        {0,        0,     0,    3,   1,    2}},
    {{kVariousSkill, kPerception},            {0,        2,     3,    0,   1,    1}},
    {{kVariousSkill, kHitPoints},             {2,        0,     0,    0,   0,    0}},
    {{kSpecial, kBaseSpells},                 {0,        0,     0,    2,   1,    2}},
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

// Development reaches the figures through the groups (and the armour rule): a row of the
// development table outside every group would never be developed.
static_assert(std::ranges::all_of(kDevelopmentTable, [](const DevelopmentRow& row) {
    return row.Figure.Group == Field::kManoeuvre ||
           std::ranges::any_of(kSkillGroups, [&](const SkillGroup& group) {
               return row.Figure.Group == group.Group && row.Figure.Index >= group.First &&
                      row.Figure.Index < group.First + group.Count;
           });
}));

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
