// The five conversions between a figure's text and its number.
#include "sheet/Conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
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

std::string Conversions::WholeWrite(double value) const {
    const int whole = SaturateToInt16(RoundHalfEven(value));
    char buffer[8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole);
    return std::string(buffer, result.ptr);
}

std::string Conversions::DecimalWrite(double value) const { return Format(value, 15); }

std::string Conversions::SingleWrite(double value) const {
    return Format(static_cast<double>(static_cast<float>(value)), 7);
}

std::string Conversions::Format(double value, int significant_digits) const {
    if (value == 0.0 || std::isnan(value)) return "0";  // also turns -0 into 0
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, significant_digits);
    std::string text(buffer, result.ptr);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator_);
    }
    return text;
}

std::int16_t Conversions::RoundedRead(std::string_view text) const {
    return SaturateToInt16(RoundHalfEven(ExactRead(text)));
}

double Conversions::ExactRead(std::string_view text) const {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    auto is_digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };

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
    const auto result =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large, or too close to zero, for a double.
        value = whole_part_is_zero ? 0.0 : std::numeric_limits<double>::max();
    }
    return negative ? -value : value;
}

}  // namespace png
