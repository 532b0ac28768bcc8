// The constant tables of the six professions: codes, prime stats, realms, hit-point dice and
// spell lists per profession, and the development, compression and level-bonus tables with one
// row per figure and one column per profession.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "sheet/CharacterSheet.h"
#include "sheet/Fields.h"

namespace png {

// The professions, in the column order of the development and level-bonus tables.
enum ProfessionIndex : int {
    kGuerriero = 0,
    kRanger,
    kScout,
    kMago,
    kBardo,
    kAnimista,
    kProfessionCount
};

// A realm of magic, as RealmName shows it, and the stat that governs it.
struct Realm {
    int Stat;
    std::string_view Name;
};
inline constexpr auto kRealms = std::to_array<Realm>({{kIN, "Essenza"}, {kIT, "Flusso"}});

// The realm that `stat` governs, or nullptr when it governs none.
constexpr const Realm* RealmGovernedBy(int stat) {
    for (const Realm& realm : kRealms) {
        if (realm.Stat == stat) return &realm;
    }
    return nullptr;
}

// How the realm of magic is chosen. "Essenza" is governed by IN, "Flusso" by IT.
enum class RealmRule {
    kEssenza,               // always "Essenza"
    kFlusso,                // always "Flusso"
    kEssenzaIfInAtLeastIt,  // "Essenza" when IN - IT >= 0, else "Flusso"; sets RealmStat
    kEssenzaIfInAboveIt,    // "Essenza" when IN - IT > 0, else "Flusso"; sets RealmStat
};

// How the last step of the block changes SpellLists.
enum class SpellListRule {
    kNone,
    kAddLevel,  // + Level
    kTrials,    // Level + 1 trials of Int(Rnd * 100) + 1, each below the threshold adds 1
};

// Which armour "Inserisci" puts in the roster row.
enum class RosterArmour {
    kNone,          // "NA" always
    kLeather,       // "CR" when its manoeuvre is at most 10 below "CG"'s, else "CG"
    kHeaviestWorn,  // from "CG" up, each heavier armour whose manoeuvre is at most 10 below
};

struct ProfessionRow {
    ProfessionIndex Index;  // the row's own place in the table, checked at compile time
    const char* Name;       // the profession list's text
    const char* Code;       // ProfessionCode: the name padded with blanks to nine characters
    int PrimeStat;          // raised to 90
    RealmRule Realm;
    double DicePerLevel;  // hit-point dice: Int(dice_per_level * Level), at most kMaxHitDice
    SpellListRule SpellLists;
    int TrialBelow;  // kTrials: a trial succeeds when its 1..100 result is below this
    RosterArmour ArmourInRoster;
};

extern const std::array<ProfessionRow, kProfessionCount> kProfessionTable;

inline constexpr int kPrimeStatTarget = 90;
inline constexpr int kMaxHitDice = 15;
inline constexpr int kHitDieFaces = 10;  // each hit-point die gives 1 to kHitDieFaces

// The power points per level of a realm stat (rounded read), or nullopt below the lowest
// threshold, where PowerPoints keeps its text.
std::optional<int> PowerPointsPerLevel(int realm_stat);

// What development adds at level L, Int being the floor. "From n": the first level at which the
// increment gives 5.
enum class Increment {
    kNone,
    k5PerLevel,         // 5 * L
    k10PerLevel,        // 10 * L
    k5Per2LevelsFrom1,  // 5 * Int((L + 1) / 2)
    k5Per2LevelsFrom2,  // 5 * Int(L / 2)
    k5Per4LevelsFrom1,  // 5 * Int((L + 3) / 4)
    k5Per4LevelsFrom2,  // 5 * Int((L + 2) / 4)
    k5Per4LevelsFrom3,  // 5 * Int((L + 1) / 4)
    k5PerLevelAbove6,   // 5 * L, but only when Level (exact read) is above 6
};

// The amount of `increment` at level `level` (at least 1). k5PerLevelAbove6 gives 5 * L here; its
// level test is the caller's, on the exact read of Level.
constexpr int IncrementAmount(Increment increment, int level) {
    switch (increment) {
        case Increment::kNone:
            return 0;
        case Increment::k5PerLevel:
            return 5 * level;
        case Increment::k10PerLevel:
            return 10 * level;
        case Increment::k5Per2LevelsFrom1:
            return 5 * ((level + 1) / 2);
        case Increment::k5Per2LevelsFrom2:
            return 5 * (level / 2);
        case Increment::k5Per4LevelsFrom1:
            return 5 * ((level + 3) / 4);
        case Increment::k5Per4LevelsFrom2:
            return 5 * ((level + 2) / 4);
        case Increment::k5Per4LevelsFrom3:
            return 5 * ((level + 1) / 4);
        case Increment::k5PerLevelAbove6:
            return 5 * level;
    }
    return 0;
}

struct DevelopmentRow {
    FigureRef Figure;
    std::array<Increment, kProfessionCount> Increments;  // by ProfessionIndex
};

// Development by level. The two Manoeuvre rows feed the armour rule; the others are the skill
// groups, each developed and then compressed as a whole.
extern const std::array<DevelopmentRow, 16> kDevelopmentTable;

// A skill group: the entries first..first + count - 1 of a field, developed and compressed
// together, and whether each profession compresses it: worked out from the development table,
// exactly when the profession develops one of the group's entries.
struct CompressionRow {
    Field Group;
    int First;
    int Count;
    std::array<bool, kProfessionCount> Compressed;  // by ProfessionIndex
};

// The groups compressed, in the order the blocks take them. Each group touches only its own
// figures, so the order does not change the result.
extern const std::array<CompressionRow, 5> kCompressionTable;

struct LevelBonusRow {
    FigureRef Figure;
    std::array<int, kProfessionCount> TimesLevel;  // by ProfessionIndex; 0 for none
};

// Level bonuses, added after the compression and never compressed: the amount is the entry
// times L.
extern const std::array<LevelBonusRow, 16> kLevelBonusTable;

// The row index of the profession whose name is exactly `name`, if any.
std::optional<ProfessionIndex> FindProfession(std::string_view name);

// How many times the level `profession` adds to `figure` as its level bonus (0 for none).
int LevelBonusTimes(ProfessionIndex profession, FigureRef figure);

}  // namespace png
