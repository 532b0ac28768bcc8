// Tables of a struct's members, as pointers to members, that the compiler checks against the
// struct itself: a member added to the struct and not to its table does not build.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

namespace png {

// The members of `Struct`: a tuple `kMembers` of pointers to its members, one per member, in the
// order the struct declares them. Specialised next to each struct that has one, where
// MemberTableIsWhole checks it.
template <typename Struct>
struct MemberTable;

template <typename Struct>
concept HasMemberTable = requires {
    MemberTable<Struct>::kMembers;
};

namespace detail {

// Converts to the type of any member; only named where nothing is evaluated.
struct AnyMember {
    template <typename T>
    operator T() const;
};

// How many members the aggregate `Struct` has: the most initialisers its braces take.
template <typename Struct, typename... Taken>
constexpr std::size_t MemberCount() {
    if constexpr (requires { Struct{Taken{}..., AnyMember{}}; }) {
        return MemberCount<Struct, Taken..., AnyMember>();
    } else {
        return sizeof...(Taken);
    }
}

// Whether two pointers to members name the same member.
template <typename A, typename B>
constexpr bool SameMember(A a, B b) {
    if constexpr (std::is_same_v<A, B>) {
        return a == b;
    } else {
        return false;
    }
}

}  // namespace detail

// Calls `visit(member)` for every pointer to member in the table of `Struct`, in its order.
template <HasMemberTable Struct, typename Visit>
constexpr void ForEachMember(Visit&& visit) {
    std::apply([&](auto... members) { (visit(members), ...); }, MemberTable<Struct>::kMembers);
}

// Whether the table of `Struct` names each of its members once: as many rows as the struct has
// members, and no member twice.
template <HasMemberTable Struct>
constexpr bool MemberTableIsWhole() {
    constexpr auto& members = MemberTable<Struct>::kMembers;
    constexpr std::size_t rows = std::tuple_size_v<std::remove_cvref_t<decltype(members)>>;
    std::size_t matches = 0;  // each row matches itself, and no other
    const auto count_matches = [&](auto row) {
        std::apply(
            [&](auto... other) {
                matches += (std::size_t{0} + ... + detail::SameMember(row, other));
            },
            members);
    };
    std::apply([&](auto... row) { (count_matches(row), ...); }, members);
    return rows == detail::MemberCount<Struct>() && matches == rows;
}

}  // namespace png
