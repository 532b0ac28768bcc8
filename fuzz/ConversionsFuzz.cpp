// Fuzzes the reads of a figure's text and the writes back to text: any bytes, read under the
// decimal separator that the first byte chooses.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "sheet/Conversions.h"

namespace {

// The separators the program may meet: ".", "," and the Arabic decimal separator (two bytes).
constexpr std::string_view kSeparators[] = {".", ",", "\xd9\xab"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using png::fuzz::Check;
    if (size == 0) return 0;
    const png::Conversions convert{std::string(kSeparators[data[0] % 3])};
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const double exact = convert.ExactRead(text);
    Check(std::isfinite(exact), "an exact read gives a finite number");
    const std::int16_t rounded = convert.RoundedRead(text);
    Check(rounded == png::SaturateToInt16(png::RoundHalfEven(exact)),
          "a rounded read is the exact read rounded half to even, within 16 bits");
    // The marks that the options append never change what a text reads.
    Check(convert.ExactRead(text + "*") == exact, "a \"*\" appended changes the read");
    Check(convert.ExactRead(text + " + 2") == exact, "a \" + 2\" appended changes the read");

    const std::string whole = convert.WholeWrite(exact);
    Check(whole == std::to_string(rounded), "a whole write shows the rounded read's digits");
    Check(convert.ExactRead(whole) == rounded, "a whole write reads back as written");

    // A decimal write keeps 15 significant digits: it reads back to the number within that
    // precision, and the number read back writes the same text again.
    const std::string decimal = convert.DecimalWrite(exact);
    const double back = convert.ExactRead(decimal);
    Check(std::abs(back - exact) <= std::abs(exact) * 1e-14,
          "a decimal write reads back to the number written");
    Check(convert.DecimalWrite(back) == decimal, "a decimal write read back writes the same text");
    Check(decimal.find('e') == std::string::npos, "a decimal write has no exponent");

    // A single write keeps the float's 7 significant digits.
    if (std::abs(exact) <= FLT_MAX) {
        const double single_back = convert.ExactRead(convert.SingleWrite(exact));
        Check(std::abs(single_back - exact) <= std::abs(exact) * 1e-6 + FLT_MIN,
              "a single write reads back to the number within a float's precision");
    }
    return 0;
}
