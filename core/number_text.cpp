#include "number_text.h"

#include "decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace agirlik {
namespace {

// Powers of ten that a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen{
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

// The digits of a well-formed number text, with the decimal sign and group separators gone.
struct Digits {
    std::uint64_t mantissa = 0; // of the first 19 significant digits
    int significant = 0;        // digits from the first non-zero one on
    int integer = 0;            // significant digits before the decimal sign
    int fraction = 0;           // digits after the decimal sign
};

// The text as "<digits>.<digits>" for std::from_chars, which reads it to the nearest double.
// Needed only for texts with more digits than the quotient below handles exactly.
std::optional<double> convertLong(std::string_view text, const NumberFormat& format,
                                  const Digits& digits)
{
    std::string normal;
    normal.reserve(text.size() + 1);
    for (char c : text)
        if (isDigit(c))
            normal += c;
        else if (c == format.decimalSign)
            normal += '.';
    double value = 0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                           std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) // too large, or too small for a double: zero
        return digits.integer > 0 ? std::nullopt : std::optional<double>(0.0);
    if (ec != std::errc{} || end != normal.data() + normal.size())
        return std::nullopt;
    return value;
}

constexpr int kExtraDigits = 40;

#if defined(__SIZEOF_INT128__) && !defined(AGIRLIK_NO_INT128)
// m × scale × 2^-shift rounded to the nearest whole number, an exact half up; nothing when it
// does not fit 64 bits. shift is 1 to 120; the product has at most 117 bits.
std::optional<std::uint64_t> productRounded(std::uint64_t m, std::uint64_t scale, int shift)
{
    __extension__ using Uint128 = unsigned __int128;
    const Uint128 rounded = (Uint128{m} * scale + (Uint128{1} << (shift - 1))) >> shift;
    if (rounded > std::numeric_limits<std::uint64_t>::max())
        return std::nullopt;
    return static_cast<std::uint64_t>(rounded);
}
#else
// The same in two 64-bit halves, for compilers without a 128-bit integer (Microsoft's).
std::optional<std::uint64_t> productRounded(std::uint64_t m, std::uint64_t scale, int shift)
{
    constexpr std::uint64_t kLow32 = 0xffffffffU;
    const std::uint64_t ll = (m & kLow32) * (scale & kLow32);
    const std::uint64_t lh = (m & kLow32) * (scale >> 32);
    const std::uint64_t hl = (m >> 32) * (scale & kLow32);
    const std::uint64_t hh = (m >> 32) * (scale >> 32);
    const std::uint64_t middle = (ll >> 32) + (lh & kLow32) + (hl & kLow32);
    std::uint64_t low = (middle << 32) | (ll & kLow32);
    std::uint64_t high = hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
    // Add the half, then shift.
    if (shift - 1 < 64) {
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        low += half;
        high += low < half ? 1 : 0;
    } else {
        high += std::uint64_t{1} << (shift - 1 - 64);
    }
    if (shift >= 64)
        return high >> (shift - 64);
    if (high >> shift != 0)
        return std::nullopt;
    return (low >> shift) | (high << (64 - shift));
}
#endif

constexpr std::array<std::uint64_t, 20> kPowersOfTen{
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};

// magnitude × 10^decimals rounded to the nearest whole number, an exact half away from zero,
// computed exactly in integers: magnitude = m × 2^-shift with a 53-bit m. Nothing when the
// result or the intermediate product would not fit (very large or very small magnitudes).
std::optional<std::uint64_t> scaledRounded(double magnitude, int decimals)
{
    if (magnitude == 0)
        return 0;
    if (decimals >= static_cast<int>(kPowersOfTen.size()))
        return std::nullopt;
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent); // in [0.5, 1)
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;
    if (shift < 1 || shift > 120)
        return std::nullopt;
    return productRounded(m, kPowersOfTen[static_cast<std::size_t>(decimals)], shift);
}

} // namespace

std::optional<double> readNumber(std::string_view text, const NumberFormat& format)
{
    text = trimBlanks(text);
    Digits digits;
    bool anyDigit = false;
    bool inFraction = false;
    for (char c : text) {
        if (isDigit(c)) {
            anyDigit = true;
            if (inFraction)
                ++digits.fraction;
            if (c != '0' || digits.significant > 0) {
                if (digits.significant < 19)
                    digits.mantissa = digits.mantissa * 10 + static_cast<unsigned>(c - '0');
                ++digits.significant;
                if (!inFraction)
                    ++digits.integer;
            }
        } else if (c == format.decimalSign) {
            if (inFraction)
                return std::nullopt;
            inFraction = true;
        } else if (c != format.groupSeparator || inFraction) {
            return std::nullopt;
        }
    }
    if (!anyDigit)
        return std::nullopt;

    // Up to 15 significant digits and 22 decimals, the mantissa and the power of ten are both
    // exact doubles, and one division rounds their quotient to the nearest double.
    if (digits.significant <= 15 && digits.fraction < static_cast<int>(kExactPowersOfTen.size()))
        return static_cast<double>(digits.mantissa) / kExactPowersOfTen[digits.fraction];
    return convertLong(text, format, digits);
}

std::optional<std::string> writeNumber(double value, int decimals, const NumberFormat& format)
{
    if (!std::isfinite(value) || decimals < 0 || decimals > kMaxDecimals)
        return std::nullopt;
    if (const std::optional<std::uint64_t> scaled = scaledRounded(std::fabs(value), decimals))
        return Decimal::units(*scaled, decimals, value < 0).text(format);

    // Very large and very small magnitudes: std::to_chars gives the exact binary value's
    // digits, rounded to the nearest at 1 + kExtraDigits places past the ones wanted, and those are
    // rounded to the places wanted, an exact half away from zero. A double that is not exactly
    // halfway differs from the half within those places whenever it can be that close to it.
    std::array<char, std::numeric_limits<double>::max_exponent10 + kMaxDecimals + kExtraDigits + 8>
        buf;
    const char* const last = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                           std::chars_format::fixed, decimals + 1 + kExtraDigits)
                                 .ptr;
    return Decimal::readPlain({buf.data(), static_cast<std::size_t>(last - buf.data())})
        ->rounded(decimals)
        .text(format);
}

std::optional<std::string> sumNumbers(const std::vector<std::string_view>& texts, int decimals,
                                      const NumberFormat& format)
{
    if (decimals < 0)
        return std::nullopt;
    Decimal sum = Decimal::units(0, decimals);
    for (std::string_view text : texts) {
        const std::optional<Decimal> figure = Decimal::readShown(text, decimals, format);
        if (!figure)
            return std::nullopt;
        sum += *figure;
    }
    return sum.text(format);
}

std::string plainNumber(std::string_view text, const NumberFormat& format)
{
    std::string plain;
    plain.reserve(text.size() + 1);
    for (char c : text)
        if (c == format.decimalSign)
            plain += '.';
        else if (c != format.groupSeparator)
            plain += c;
    const std::size_t point = std::min(plain.find('.'), plain.size());
    if (point + 1 == plain.size())
        plain.pop_back(); // "5," is 5
    const std::size_t zeros = std::min(plain.find_first_not_of('0'), point);
    plain.erase(0, zeros);
    if (plain.empty() || plain.front() == '.')
        plain.insert(plain.begin(), '0');
    return plain;
}

std::string spreadsheetFormat(std::string_view text, const NumberFormat& format)
{
    const std::size_t sign = text.find(format.decimalSign);
    const std::size_t decimals = sign == std::string_view::npos ? 0 : text.size() - sign - 1;
    std::string code = "#,##0";
    if (decimals > 0)
        code += '.' + std::string(decimals, '0');
    return code;
}

} // namespace agirlik
