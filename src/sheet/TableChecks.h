// Compile-time checks for the constant tables: no row twice, each row at its key, no name unknown.
#pragma once

#include <algorithm>
#include <cstddef>

namespace png {

// Whether no two rows of `table` have the same key, `key_of(row)` giving a row's key: a figure
// listed twice in a rule table would otherwise be taken once and the other row silently ignored.
template <typename Table, typename KeyOf>
constexpr bool NoKeyTwice(const Table& table, KeyOf key_of) {
    for (std::size_t i = 0; i < std::size(table); ++i) {
        for (std::size_t j = i + 1; j < std::size(table); ++j) {
            if (key_of(table[i]) == key_of(table[j])) return false;
        }
    }
    return true;
}

// Whether each row of `table` holds, as `key` (a member pointer), the enumerator of its own place:
// the row of key k is row k, so the rows of two tables with the same key describe the same thing.
template <typename Table, typename Row, typename Key>
constexpr bool RowsAtTheirKeys(const Table& table, Key Row::*key) {
    for (std::size_t i = 0; i < std::size(table); ++i) {
        if (table[i].*key != static_cast<Key>(i)) return false;
    }
    return true;
}

// Whether `name` is one of `names`.
template <typename Names, typename Name>
constexpr bool IsOneOf(const Names& names, const Name& name) {
    return std::ranges::find(names, name) != std::ranges::end(names);
}

}  // namespace png
