// The five conversions between a figure's text and its number, under "." and ",".
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "sheet/Conversions.h"

namespace png {
namespace {

// Replaces '.' in an expected text with the separator under test.
std::string WithSeparator(std::string text, const std::string& separator) {
    // Only the first '.' is replaced; each expected text has at most one.
    if (auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
    return text;
}

// Each TEST_P below runs once with "." and once with "," as the separator.
class ConversionsTest : public ::testing::TestWithParam<std::string> {
  protected:
    Conversions conv_{GetParam()};
    std::string Sep(std::string text) const { return WithSeparator(std::move(text), GetParam()); }
};

// Ties round to even: 22.5 gives 22 and 23.5 gives 24. -0.5 shows "0" without a sign, and values
// outside -32768..32767 are clamped to those ends.
TEST_P(ConversionsTest, WholeWriteRoundsHalvesToEvenAndSaturates) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},         {35, "35"},       {-5, "-5"},         {-15, "-15"},     {22.5, "22"},
        {23.5, "24"},     {-0.5, "0"},      {-2.5, "-2"},       {52.4, "52"},     {52.8, "53"},
        {32767, "32767"}, {40000, "32767"}, {-32768, "-32768"}, {-1e9, "-32768"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(conv_.WholeWrite(c.value), c.text);
    }
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 shows "0.3", and 1/3 shows fifteen
// threes. Negative zero shows as "0".
TEST_P(ConversionsTest, DecimalWriteKeepsFifteenDigitsWithoutTrailingZeros) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {30.0, "30"},
        {7.0, "7"},
        {12.5, "12.5"},
        {-2.5, "-2.5"},
        {22.5, "22.5"},
        {52.4, "52.4"},
        {50.4, "50.4"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456.75, "123456.75"},
        {50 + (51 - 50) / 2.5, "50.4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(conv_.DecimalWrite(c.value), Sep(c.text));
    }
}

// The value passes through float before seven significant digits are kept: 12.34567891 becomes
// "12.34568".
TEST_P(ConversionsTest, SingleWriteRoundsToFloatThenSevenDigits) {
    EXPECT_EQ(conv_.SingleWrite(83), "83");
    EXPECT_EQ(conv_.SingleWrite(102), "102");
    EXPECT_EQ(conv_.SingleWrite(0.1), Sep("0.1"));
    EXPECT_EQ(conv_.SingleWrite(1.0 / 3.0), Sep("0.3333333"));
    EXPECT_EQ(conv_.SingleWrite(12.34567891), Sep("12.34568"));
}

// Surrounding blanks and a leading '+' are accepted; the results are clamped to the same 16-bit
// range as WholeWrite.
TEST_P(ConversionsTest, RoundedReadRoundsHalvesToEven) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"22.5", 22}, {"23.5", 24}, {"2.5", 2},       {"3.5", 4},         {"-2.5", -2},
        {"-0.5", 0},  {"7", 7},     {" 7 ", 7},       {"+7", 7},          {"52.4", 52},
        {"52.8", 53}, {"-15", -15}, {"40000", 32767}, {"-99999", -32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(conv_.RoundedRead(Sep(c.text)), c.value);
    }
}

// The texts DecimalWrite produces read back to the same double.
TEST_P(ConversionsTest, ExactReadGivesBackWhatDecimalWriteStored) {
    for (double value : {0.0, 7.0, 12.5, -2.5, 52.4, 50.4, 57.6, -35.0, 123456.75}) {
        SCOPED_TRACE(value);
        EXPECT_DOUBLE_EQ(conv_.ExactRead(conv_.DecimalWrite(value)), value);
    }
    EXPECT_EQ(conv_.ExactRead(Sep("74.5")), 74.5);
}

// Reading stops at the first character that cannot continue a number. "57*" gives 57 and "1e5"
// gives 1, because no exponent is read. Text with no leading number gives 0.
TEST_P(ConversionsTest, ReadsTakeTheLeadingNumberOfMarkedOrForeignText) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"57*", 57},
        {"6 + 2", 6},
        {"", 0},
        {"*", 0},
        {"abc", 0},
        {"-", 0},
        {"  ", 0},
        {"12.", 12},
        {".5", 0.5},
        {"1e5", 1},
        {"\t-3", -3},
        {"--3", 0},
        {"99999999999999999999999", 1e23},
        {"007", 7},
        {"-15.5x", -15.5},
        // Whole numbers around the length up to which every digit string is exact in a double.
        {"123456789012345", 123456789012345.0},
        {"1234567890123456", 1234567890123456.0},
        {"123456789012345.5", 123456789012345.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(conv_.ExactRead(Sep(c.text)), c.value);
    }
    // The marked 57.5 ties to the even 58.
    EXPECT_EQ(conv_.RoundedRead(Sep("57.5*")), 58);
    // A 401-digit number saturates at 32767 rather than failing.
    EXPECT_EQ(conv_.RoundedRead("1" + std::string(400, '0')), 32767);
    // A value too small for a double reads as 0.
    EXPECT_EQ(conv_.ExactRead(Sep("0." + std::string(400, '0') + "1")), 0.0);
}

// Names the two instantiations "Point" and "Comma" in the test output.
INSTANTIATE_TEST_SUITE_P(Separators, ConversionsTest, ::testing::Values(".", ","),
                         [](const auto& info) { return info.param == "." ? "Point" : "Comma"; });

// Under one separator the other is just a foreign character, so it ends the number after the whole
// part.
TEST(Conversions, TheOtherSeparatorEndsTheNumber) {
    const Conversions italian(",");
    EXPECT_EQ(italian.ExactRead("12.5"), 12.0);
    EXPECT_EQ(italian.DecimalWrite(12.5), "12,5");
    const Conversions english(".");
    EXPECT_EQ(english.ExactRead("12,5"), 12.0);
}

// A separator longer than one byte is written and matched in full.
TEST(Conversions, SeparatorOfSeveralBytes) {
    const Conversions arabic("\xd9\xab");  // U+066B ARABIC DECIMAL SEPARATOR
    EXPECT_EQ(arabic.DecimalWrite(2.5),
              "2\xd9\xab"
              "5");
    EXPECT_EQ(arabic.ExactRead("2\xd9\xab"
                               "5"),
              2.5);
}

}  // namespace
}  // namespace png
