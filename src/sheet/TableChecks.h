// Compile-time checks for the constant tables of the rules: no row twice, no name unknown.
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

// Whether `name` is one of `names`.
template <typename Names, typename Name>
constexpr bool IsOneOf(const Names& names, const Name& name) {
    return std::ranges::find(names, name) != std::ranges::end(names);
}

}  // namespace png
