// Strict reading of the texts that the sheet shows, for checking them in tests.
#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "sheet/CharacterSheet.h"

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

// Calls `visit(name, text)` for every figure of the sheet, every field that shows a number:
// "Stat 0" to "Stat 6", "StatBonus 0", ..., "Level", "PowerPoints", "SpellLists",
// "BackgroundPoints".
template <class Visit>
void ForEachFigure(const CharacterSheet& s, Visit visit) {
    const auto all = [&visit](const auto& texts, const char* field) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            visit(std::string(field) + " " + std::to_string(i), texts[i]);
        }
    };
    all(s.Stat, "Stat");
    all(s.StatBonus, "StatBonus");
    all(s.Manoeuvre, "Manoeuvre");
    all(s.Offense, "Offense");
    all(s.GeneralSkill, "GeneralSkill");
    all(s.SubterfugeSkill, "SubterfugeSkill");
    all(s.MagicalSkill, "MagicalSkill");
    all(s.VariousSkill, "VariousSkill");
    all(s.Special, "Special");
    visit(std::string("Level"), s.Level);
    visit(std::string("PowerPoints"), s.PowerPoints);
    visit(std::string("SpellLists"), s.SpellLists);
    visit(std::string("BackgroundPoints"), s.BackgroundPoints);
}

}  // namespace png::test
