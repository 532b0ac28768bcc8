// Strict reading of the texts that the sheet shows, for checking them in tests.
#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "sheet/CharacterSheet.h"
#include "sheet/Fields.h"

namespace png::test {

// The value of a plain whole-number text: an optional minus, then "0" or digits without a
// leading zero, and nothing else ("-0" is not plain). nullopt for any other text.
inline std::optional<long> PlainWhole(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
    if (text.front() == '-' && digits == "0") return std::nullopt;
    long value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return text.front() == '-' ? -value : value;
}

// The whole number before `mark` at the end of `text`, when `text` is exactly that.
inline std::optional<long> PlainWholeBefore(std::string_view text, std::string_view mark) {
    if (text.size() <= mark.size() || !text.ends_with(mark)) return std::nullopt;
    return PlainWhole(text.substr(0, text.size() - mark.size()));
}

// Calls `visit(name, text)` for every figure of the sheet, every field of the field table that
// holds a number: "Stat 0" to "Stat 6", "StatBonus 0", ..., "Level", "PowerPoints", "SpellLists",
// "BackgroundPoints".
template <class Visit>
void ForEachFigure(const CharacterSheet& s, Visit visit) {
    for (const FieldRow& row : kFields) {
        if (!row.Number) continue;
        for (int i = row.First; i < row.Count; ++i) {
            const std::string& text = FigureText(s, {row.Id, i});
            visit(row.Indexed ? std::string(row.Name) + " " + std::to_string(i)
                              : std::string(row.Name),
                  text);
        }
    }
}

}  // namespace png::test
