// The five conversions between a figure's text and its number.
#include "sheet/Conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

namespace png {

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) return floor + 1.0;
    if (fraction < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

std::int16_t SaturateToInt16(double whole) {
    constexpr double kMin = std::numeric_limits<std::int16_t>::min();
    constexpr double kMax = std::numeric_limits<std::int16_t>::max();
    if (std::isnan(whole)) return 0;
    if (whole <= kMin) return std::numeric_limits<std::int16_t>::min();
    if (whole >= kMax) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(whole);
}

Conversions::Conversions(std::string decimal_separator)
    : separator_(decimal_separator.empty() ? std::string(".") : std::move(decimal_separator)) {}

std::int16_t Conversions::ToInt16(double whole) const {
    const std::int16_t clamped = SaturateToInt16(whole);
    if (std::isnan(whole) || static_cast<double>(clamped) != whole) ++out_of_range_count_;
    return clamped;
}

void Conversions::CountIfOutOfRange(double value) const {
    // Halves go to the even neighbour: 32767.5 rounds to 32768, -32768.5 to -32768.
    constexpr double kAbove = std::numeric_limits<std::int16_t>::max() + 0.5;
    constexpr double kBelow = std::numeric_limits<std::int16_t>::min() - 0.5;
    if (!(value < kAbove && value >= kBelow)) ++out_of_range_count_;
}

std::string Conversions::WholeWrite(double value) const {
    const int whole = ToInt16(RoundHalfEven(value));
    char buffer[8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole);
    return std::string(buffer, result.ptr);
}

std::string Conversions::DecimalWrite(double value) const {
    CountIfOutOfRange(value);
    return Format(value, 15);
}

std::string Conversions::SingleWrite(double value) const {
    CountIfOutOfRange(value);
    return Format(static_cast<double>(static_cast<float>(value)), 7);
}

std::string Conversions::Format(double value, int significant_digits) const {
    if (value == 0.0 || std::isnan(value)) return "0";  // also turns -0 into 0
    // "d.ddde+XX" gives the rounded significant digits and the exponent; the text is then laid
    // out by hand, so no magnitude is written with an exponent that the reads would stop at.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, significant_digits - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = scientific.find('e');
    if (e == std::string_view::npos) return std::string(scientific);  // "inf", "-inf"

    std::string digits;
    for (const char c : scientific.substr(0, e)) {
        if (c >= '0' && c <= '9') digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::size_t exponent_start = e + 1;
    if (scientific[exponent_start] == '+') ++exponent_start;
    int exponent = 0;
    std::from_chars(scientific.data() + exponent_start, scientific.data() + scientific.size(),
                    exponent);

    std::string text = value < 0 ? "-" : "";
    const long whole_digits = exponent + 1L;  // digits before the separator
    const auto digit_count = static_cast<long>(digits.size());
    if (whole_digits <= 0) {
        text.append("0").append(separator_);
        text.append(static_cast<std::size_t>(-whole_digits), '0').append(digits);
    } else if (whole_digits >= digit_count) {
        text.append(digits).append(static_cast<std::size_t>(whole_digits - digit_count), '0');
    } else {
        const auto split = static_cast<std::size_t>(whole_digits);
        text.append(digits, 0, split).append(separator_).append(digits, split);
    }
    return text;
}

std::int16_t Conversions::RoundedRead(std::string_view text) const {
    return ToInt16(RoundHalfEven(ExactRead(text)));
}

double Conversions::ExactRead(std::string_view text) const {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    auto is_digit = [&](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };

    // Almost every figure is a whole number of a few digits: read it without copying. Up to 15
    // digits a whole number is exact in a double, so this gives what the general path gives.
    constexpr std::size_t kExactDigits = 15;
    std::int64_t whole = 0;
    std::size_t end = pos;
    while (is_digit(end) && end - pos < kExactDigits) whole = whole * 10 + (text[end++] - '0');
    if (end > pos && !is_digit(end) && text.substr(end, separator_.size()) != separator_) {
        const double value = static_cast<double>(whole);
        return negative ? -value : value;
    }

    // Copy the number into plain "digits.digits" form for std::from_chars.
    std::string number;
    while (is_digit(pos)) number += text[pos++];
    const bool whole_part_is_zero = number.find_first_not_of('0') == std::string::npos;
    if (number.empty()) number = "0";
    bool has_digits = pos > 0 && is_digit(pos - 1);
    if (text.substr(pos, separator_.size()) == separator_ && is_digit(pos + separator_.size())) {
        pos += separator_.size();
        number += '.';
        while (is_digit(pos)) number += text[pos++];
        has_digits = true;
    }
    if (!has_digits) return 0.0;

    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large, or too close to zero, for a double.
        value = whole_part_is_zero ? 0.0 : std::numeric_limits<double>::max();
    }
    return negative ? -value : value;
}

}  // namespace png
