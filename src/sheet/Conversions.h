// The five conversions between a figure's text and its number, in the user's decimal separator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace png {

// Rounds to the nearest integer, a half going to the even neighbour (22.5 -> 22, 23.5 -> 24).
double RoundHalfEven(double value);

// Clamps a whole number into the signed 16-bit range.
std::int16_t SaturateToInt16(double whole);

// Formats and parses numbers with std::to_chars / std::from_chars and a decimal separator given
// as a value, never through the C locale (which Qt sets from the environment at start-up).
class Conversions {
  public:
    // `decimal_separator` is the locale's separator, "." or "," (it may be several bytes).
    explicit Conversions(std::string decimal_separator = ".");

    // Whole write: rounds halves to even, saturates into the signed 16-bit range, and writes
    // the digits with a leading minus when negative ("-15").
    std::string WholeWrite(double value) const;
    // Decimal write: 15 significant digits, no trailing zeros, no separator when whole
    // (7.0 -> "7", 12.5 -> "12,5" under a comma locale). Never an exponent, whatever the
    // magnitude (1e20 -> "100000000000000000000", 1e-7 -> "0.0000001"), so the reads take back
    // every value written.
    std::string DecimalWrite(double value) const;
    // Single write: as a decimal write of the value rounded to float, then to 7 digits.
    std::string SingleWrite(double value) const;
    // Rounded read: the leading number of the text, rounded half to even, saturated into the
    // signed 16-bit range. A text with no leading number reads 0.
    std::int16_t RoundedRead(std::string_view text) const;
    // Exact read: the leading number of the text without rounding: optional blanks, optional
    // sign, digits, the separator and digits. Anything after the number is ignored ("57*"
    // reads 57, "6 + 2" reads 6); a text with no leading number reads 0.
    double ExactRead(std::string_view text) const;

    // How many conversions so far met a value outside the signed 16-bit range: whole writes and
    // rounded reads that had to clamp it (or met a value that is not a number), decimal and single
    // writes of a value that rounds outside it (written as it is). The engine takes back a click
    // during which the count grew: a figure left the range.
    std::uint64_t out_of_range_count() const { return out_of_range_count_; }

    // Two conversions are the same when they write and read alike: the tally above is no part
    // of what they do.
    bool operator==(const Conversions& other) const { return separator_ == other.separator_; }

  private:
    std::string Format(double value, int significant_digits) const;
    // SaturateToInt16, counting every value that it clamps.
    std::int16_t ToInt16(double whole) const;
    // Counts `value` when it rounds outside the signed 16-bit range.
    void CountIfOutOfRange(double value) const;

    std::string separator_;
    // Counts a diagnostic, not a figure: conversions stay const for the rules that use them.
    mutable std::uint64_t out_of_range_count_ = 0;
};

}  // namespace png
