// The conversions at their limits: texts that are not plain numbers, magnitudes far outside
// the sheet's, and the count of values clamped into 16 bits.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "sheet/Conversions.h"

namespace png {
namespace {

class ConversionLimits : public ::testing::TestWithParam<std::string> {
  protected:
    Conversions conv_{GetParam()};
    // `text` with its '.' written as the separator under test.
    std::string Sep(std::string text) const {
        if (const auto point = text.find('.'); point != std::string::npos) {
            text.replace(point, 1, GetParam());
        }
        return text;
    }
};

TEST_P(ConversionLimits, ReadsTakeTheLeadingNumberOfEveryMarkedOrForeignText) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        double exact;
        int rounded;
    };
    const Case cases[] = {
        // The marks that the options write, on every kind of number they can follow.
        {"57*", 57, 57},
        {"-5*", -5, -5},
        {"0*", 0, 0},
        {"62.5*", 62.5, 62},
        {"6 + 2", 6, 6},
        {"0 + 2", 0, 0},
        {"13096 + 2", 13096, 13096},
        {"Arma 1\xC2\xB0 (AG) + 15", 0, 0},
        // Texts with no leading number.
        {"", 0, 0},
        {"\0005"s, 0, 0},  // NUL, then 5
        {"\xff\xfe", 0, 0},
        {"\u22125", 0, 0},   // U+2212 MINUS SIGN, then 5
        {"\xD9\xA3", 0, 0},  // U+0663 ARABIC-INDIC DIGIT THREE
        {"inf", 0, 0},
        {"nan", 0, 0},
        {"0x1A", 0, 0},
        {"- 5", 0, 0},
        {".", 0, 0},
        // A number followed by anything else.
        {"5\0007"s, 5, 5},  // 5, NUL, 7
        {"5\xff", 5, 5},
        {"1e5", 1, 1},
        {"12..5", 12, 12},
        {"\t +7 \r\n", 7, 7},
        {"32767.5", 32767.5, 32767},  // 32768, clamped
        {"-32768.5", -32768.5, -32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(conv_.ExactRead(Sep(c.text)), c.exact);
        EXPECT_EQ(conv_.RoundedRead(Sep(c.text)), c.rounded);
    }
}

TEST_P(ConversionLimits, EnormousTextsReadWithoutFailing) {
    const std::string digits(100000, '9');
    EXPECT_EQ(conv_.ExactRead(digits), std::numeric_limits<double>::max());
    EXPECT_EQ(conv_.RoundedRead("-" + digits), -32768);
    EXPECT_EQ(conv_.ExactRead(Sep("0." + std::string(100000, '0') + "1")), 0.0);
    EXPECT_EQ(conv_.ExactRead(Sep("1." + digits)), 2.0);
    EXPECT_EQ(conv_.ExactRead(std::string(100000, ' ') + "7"), 7.0);
}

TEST_P(ConversionLimits, DecimalWritesHaveNoExponentAtAnyMagnitude) {
    struct Case {
        double value;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {1e15,                   "1000000000000000"},
        {-2.5e16,                "-25000000000000000"},
        {1e20,                   "100000000000000000000"},
        {123456789012345678.0,   "123456789012346000"},  // 15 significant digits
        {0.0001,                 "0.0001"},
        {0.00001,                "0.00001"},
        {1.5e-10,                "0.00000000015"},
        {-3.25e-7,               "-0.000000325"},
        {0.1 + 0.2,              "0.3"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string written = conv_.DecimalWrite(c.value);
        EXPECT_EQ(written, Sep(c.text));
        // Read back and written again, the text stays the same.
        EXPECT_EQ(conv_.DecimalWrite(conv_.ExactRead(written)), written);
    }
    EXPECT_EQ(conv_.SingleWrite(1e10), "10000000000");
    EXPECT_EQ(conv_.SingleWrite(1e-6), Sep("0.000001"));
    const std::string largest = conv_.DecimalWrite(std::numeric_limits<double>::max());
    EXPECT_EQ(largest, "179769313486232" + std::string(294, '0'));
    EXPECT_EQ(conv_.ExactRead(largest), std::numeric_limits<double>::max());
}

TEST_P(ConversionLimits, EveryValueOutsideSixteenBitsIsCounted) {
    EXPECT_EQ(conv_.WholeWrite(32767), "32767");
    EXPECT_EQ(conv_.WholeWrite(-32768.5), "-32768");  // rounds to -32768 first
    EXPECT_EQ(conv_.RoundedRead(Sep("32767.4")), 32767);
    EXPECT_EQ(conv_.out_of_range_count(), 0u);

    EXPECT_EQ(conv_.WholeWrite(32768), "32767");
    EXPECT_EQ(conv_.WholeWrite(-32769), "-32768");
    EXPECT_EQ(conv_.RoundedRead(Sep("32767.5")), 32767);  // 32768, halves to even
    EXPECT_EQ(conv_.RoundedRead("99999999"), 32767);
    EXPECT_EQ(conv_.WholeWrite(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(conv_.out_of_range_count(), 5u);

    // Decimal and single writes write the value as it is, and count it when it rounds outside.
    EXPECT_EQ(conv_.DecimalWrite(32767.4), Sep("32767.4"));
    EXPECT_EQ(conv_.DecimalWrite(-32768.5), Sep("-32768.5"));
    EXPECT_EQ(conv_.out_of_range_count(), 5u);
    EXPECT_EQ(conv_.DecimalWrite(32770), "32770");
    EXPECT_EQ(conv_.SingleWrite(-40000), "-40000");
    EXPECT_EQ(conv_.out_of_range_count(), 7u);
}

INSTANTIATE_TEST_SUITE_P(Separators, ConversionLimits, ::testing::Values(".", ","),
                         [](const auto& info) { return info.param == "." ? "Point" : "Comma"; });

}  // namespace
}  // namespace png
