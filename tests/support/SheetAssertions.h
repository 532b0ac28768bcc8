// Field-by-field comparison of two sheets, so that a failure names the figure.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/CharacterSheet.h"
#include "sheet/Fields.h"

namespace png::test {

// Compares every field of the sheet's field table, naming the field that differs, then the whole
// sheet, which catches a field that the table would miss.
inline void ExpectSheet(const CharacterSheet& actual, const CharacterSheet& expected) {
    for (const FieldRow& row : kFields) {
        // Texts() only hands out the member; nothing here writes through it.
        const auto texts = [&row](const CharacterSheet& sheet) {
            const auto span = row.Texts(const_cast<CharacterSheet&>(sheet));
            return std::vector<std::string>(span.begin(), span.end());
        };
        EXPECT_EQ(texts(actual), texts(expected)) << row.Name;
    }
    EXPECT_TRUE(actual == expected) << "a field missing from the field table differs";
}

}  // namespace png::test
