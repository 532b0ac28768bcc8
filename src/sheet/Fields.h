// The sheet's fields as one table: each field's name, whether it is indexed, which entries are in
// use and how to reach its texts. The rules' figure references, the window's value boxes and
// every walk over the whole sheet are built on it.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "sheet/CharacterSheet.h"

namespace png {

// The sheet's fields, in the order CharacterSheet declares them.
enum class Field : int {
    kStat,
    kStatBonus,
    kManoeuvre,
    kOffense,
    kWeaponCaption,
    kGeneralSkill,
    kSubterfugeSkill,
    kMagicalSkill,
    kVariousSkill,
    kSecondarySkillName,
    kSpecial,
    kLevel,
    kPowerPoints,
    kSpellLists,
    kBackgroundPoints,
    kRealmName,
};
inline constexpr std::size_t kFieldCount = 16;

// One field of the sheet.
struct FieldRow {
    Field Id;
    std::string_view Name;  // the field's name in code, which also names its labels ("Stat_3")
    bool Indexed;           // an array of texts; a single text otherwise
    bool Number;            // holds a figure; a name or caption otherwise
    int First;              // the first entry in use
    int Count;              // the entries First .. Count - 1 are in use
    std::span<std::string> (*Texts)(CharacterSheet&);  // every entry, unused ones included
};

namespace detail {

// A row for the array member `Member`; its size gives Count.
template <auto Member>
constexpr FieldRow IndexedField(Field id, std::string_view name, bool number, int first = 0) {
    using Texts = std::remove_reference_t<decltype(std::declval<CharacterSheet&>().*Member)>;
    return {id,
            name,
            true,
            number,
            first,
            static_cast<int>(std::tuple_size_v<Texts>),
            [](CharacterSheet& sheet) { return std::span<std::string>(sheet.*Member); }};
}

// A row for the single text `Member`.
template <auto Member>
constexpr FieldRow SingleField(Field id, std::string_view name, bool number) {
    return {id, name, false, number, 0, 1, [](CharacterSheet& sheet) {
                return std::span<std::string>(&(sheet.*Member), 1);
            }};
}

}  // namespace detail

inline constexpr bool kFigure = true;
inline constexpr bool kCaption = false;

// clang-format off
inline constexpr auto kFields = std::to_array<FieldRow>({
    // how to reach it                                              field                          name                  holds
    detail::IndexedField<&CharacterSheet::Stat>(                    Field::kStat,                  "Stat",               kFigure),
    detail::IndexedField<&CharacterSheet::StatBonus>(               Field::kStatBonus,             "StatBonus",          kFigure),
    detail::IndexedField<&CharacterSheet::Manoeuvre>(               Field::kManoeuvre,             "Manoeuvre",          kFigure),
    detail::IndexedField<&CharacterSheet::Offense>(                 Field::kOffense,               "Offense",            kFigure),
    detail::IndexedField<&CharacterSheet::WeaponCaption>(           Field::kWeaponCaption,         "WeaponCaption",      kCaption),
    detail::IndexedField<&CharacterSheet::GeneralSkill>(            Field::kGeneralSkill,          "GeneralSkill",       kFigure),
    detail::IndexedField<&CharacterSheet::SubterfugeSkill>(         Field::kSubterfugeSkill,       "SubterfugeSkill",    kFigure),
    detail::IndexedField<&CharacterSheet::MagicalSkill>(            Field::kMagicalSkill,          "MagicalSkill",       kFigure),
    detail::IndexedField<&CharacterSheet::VariousSkill>(            Field::kVariousSkill,          "VariousSkill",       kFigure),
    // Only slots 2 and 3 exist; see CharacterSheet.
    detail::IndexedField<&CharacterSheet::SecondarySkillName>(      Field::kSecondarySkillName,    "SecondarySkillName", kCaption, kFirstSecondarySkill),
    detail::IndexedField<&CharacterSheet::Special>(                 Field::kSpecial,               "Special",            kFigure),
    detail::SingleField<&CharacterSheet::Level>(                    Field::kLevel,                 "Level",              kFigure),
    detail::SingleField<&CharacterSheet::PowerPoints>(              Field::kPowerPoints,           "PowerPoints",        kFigure),
    detail::SingleField<&CharacterSheet::SpellLists>(               Field::kSpellLists,            "SpellLists",         kFigure),
    detail::SingleField<&CharacterSheet::BackgroundPoints>(         Field::kBackgroundPoints,      "BackgroundPoints",   kFigure),
    detail::SingleField<&CharacterSheet::RealmName>(                Field::kRealmName,             "RealmName",          kCaption),
});
// clang-format on
static_assert(kFields.size() == kFieldCount, "one row per field");

namespace detail {
constexpr bool RowsInFieldOrder() {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (kFields[i].Id != static_cast<Field>(i) || kFields[i].Name.empty()) return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::RowsInFieldOrder(), "the rows follow the order of Field");

namespace detail {
constexpr std::size_t EntryCount() {
    std::size_t entries = 0;
    for (const FieldRow& row : kFields) entries += static_cast<std::size_t>(row.Count);
    return entries;
}
}  // namespace detail
// The sheet holds nothing but texts, so a member that no row reaches shows in its size.
static_assert(detail::EntryCount() * sizeof(std::string) == sizeof(CharacterSheet),
              "every member of CharacterSheet has its row");

constexpr const FieldRow& RowOf(Field field) { return kFields[static_cast<std::size_t>(field)]; }

// One figure: a field and an index into it (0 for a single field).
struct FigureRef {
    Field Group;
    int Index;

    bool operator==(const FigureRef&) const = default;
};

// Whether `figure` names an entry of its field that is in use.
constexpr bool InRange(FigureRef figure) {
    const FieldRow& row = RowOf(figure.Group);
    return figure.Index >= row.First && figure.Index < row.Count;
}

// The text of a figure. The references come from constant tables, each checked with InRange at
// compile time, so an index outside its field is a programming error (asserted).
inline std::string& FigureText(CharacterSheet& sheet, FigureRef figure) {
    assert(InRange(figure));
    return RowOf(figure.Group).Texts(sheet)[static_cast<std::size_t>(figure.Index)];
}

inline const std::string& FigureText(const CharacterSheet& sheet, FigureRef figure) {
    // Texts() only hands out the member; nothing here writes through it.
    return FigureText(const_cast<CharacterSheet&>(sheet), figure);
}

}  // namespace png
