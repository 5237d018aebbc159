#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace agirlik {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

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

// Rounds the fixed-notation digits in [first, last) (a sign, digits, maybe a point) up by one
// unit of the last digit. first[-1] must be writable: a carry out of the first digit lands
// there. Returns the new first.
char* incrementMagnitude(char* first, char* last)
{
    const bool negative = *first == '-';
    char* const digitsBegin = first + (negative ? 1 : 0);
    for (char* p = last; p-- != digitsBegin;) {
        if (*p == '.')
            continue;
        if (*p != '9') {
            ++*p;
            return first;
        }
        *p = '0';
    }
    // All nines: one more digit in front.
    if (negative) {
        first[-1] = '-';
        first[0] = '1';
    } else {
        first[-1] = '1';
    }
    return first - 1;
}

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

// Writes value rounded to `decimals` places as "[-]digits[.digits]" from first on; returns
// the end. first[-1] must be writable.
char* writeFixed(char* first, char* limit, double value, int decimals)
{
    if (const std::optional<std::uint64_t> scaled = scaledRounded(std::fabs(value), decimals)) {
        char* p = first;
        if (value < 0)
            *p++ = '-';
        const std::uint64_t unit = kPowersOfTen[static_cast<std::size_t>(decimals)];
        p = std::to_chars(p, limit, *scaled / unit).ptr;
        if (decimals > 0) {
            *p++ = '.';
            char* const fractionEnd = p + decimals;
            std::uint64_t fraction = *scaled % unit;
            for (char* q = fractionEnd; q-- != p; fraction /= 10)
                *q = static_cast<char>('0' + fraction % 10);
            p = fractionEnd;
        }
        return p;
    }

    // Print one decimal more than wanted (std::to_chars rounds the exact binary value to the
    // nearest), then round that last digit away. Its being 5 may itself come from rounding, or
    // the value may lie exactly halfway: print kExtraDigits more to see on which side of the
    // half the value lies. A double that is not exactly halfway differs from the half within
    // those places whenever it can be that close to it. Exact halves go away from zero.
    char* last = std::to_chars(first, limit, value, std::chars_format::fixed, decimals + 1).ptr;
    bool up = last[-1] >= '5';
    if (last[-1] == '5') {
        char* const longLast = std::to_chars(first, limit, value, std::chars_format::fixed,
                                             decimals + 1 + kExtraDigits)
                                   .ptr;
        last = longLast - kExtraDigits;
        up = last[-1] >= '5';
    }
    --last; // drop the extra digit
    if (decimals == 0)
        --last; // and the point
    if (!up)
        return last;
    char* const newFirst = incrementMagnitude(first, last);
    if (newFirst == first)
        return last;
    // A carry added a digit in front: move the text back to start at first.
    std::copy(newFirst, last, first);
    return last + 1;
}

// The text of a number from its digits: the whole part ("0" for none) grouped, the decimal
// sign and the fraction's digits when there are any, the sign in the settings' negative form.
std::string compose(std::string_view integer, std::string_view fraction, bool negative,
                    const NumberFormat& format)
{
    if (integer == "0" && !format.leadingZero && !fraction.empty())
        integer = {};

    const std::size_t groupSize =
        format.groupSize > 0 ? static_cast<std::size_t>(format.groupSize) : 0;
    const std::size_t separators =
        groupSize > 0 && !integer.empty() ? (integer.size() - 1) / groupSize : 0;
    std::string text(integer.size() + separators + 1 + fraction.size() + 3, '\0');
    char* out = text.data();
    const auto put = [&out](std::string_view part) {
        for (char c : part)
            *out++ = c;
    };
    if (negative) {
        switch (format.negative) {
        case NegativeForm::Parentheses: put("("); break;
        case NegativeForm::LeadingMinus: put("-"); break;
        case NegativeForm::LeadingMinusSpace: put("- "); break;
        case NegativeForm::TrailingMinus:
        case NegativeForm::TrailingSpaceMinus: break;
        }
    }
    // Digits before the first separator, then a separator before each further group.
    std::size_t head = separators > 0 ? integer.size() - separators * groupSize : integer.size();
    put(integer.substr(0, head));
    for (; head < integer.size(); head += groupSize) {
        *out++ = format.groupSeparator;
        put(integer.substr(head, groupSize));
    }
    if (!fraction.empty()) {
        *out++ = format.decimalSign;
        put(fraction);
    }
    if (negative) {
        switch (format.negative) {
        case NegativeForm::Parentheses: put(")"); break;
        case NegativeForm::TrailingMinus: put("-"); break;
        case NegativeForm::TrailingSpaceMinus: put(" -"); break;
        case NegativeForm::LeadingMinus:
        case NegativeForm::LeadingMinusSpace: break;
        }
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

} // namespace

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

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

    // Room for a carry digit, then the largest double in fixed notation with the digits the
    // rounding may print.
    std::array<char,
               1 + std::numeric_limits<double>::max_exponent10 + kMaxDecimals + kExtraDigits + 8>
        buf;
    char* const first = buf.data() + 1;
    char* const last = writeFixed(first, buf.data() + buf.size(), value, decimals);

    // Split "[-]integer[.fraction]" by hand: these texts are a few characters long, and the
    // library's searches cost more in calls than they save.
    const char* p = first;
    bool negative = *p == '-';
    if (negative)
        ++p;
    const char* const integerBegin = p;
    bool zero = true;
    for (; p != last && *p != '.'; ++p)
        zero = zero && *p == '0';
    std::string_view integer(integerBegin, static_cast<std::size_t>(p - integerBegin));
    std::string_view fraction;
    if (p != last) {
        fraction = std::string_view(p + 1, static_cast<std::size_t>(last - p - 1));
        for (char c : fraction)
            zero = zero && c == '0';
    }
    if (zero)
        negative = false; // no "-0,000"
    return compose(integer, fraction, negative, format);
}

namespace {

// The digits of a text as writeNumber writes it with `decimals` decimals, separators gone:
// whole units then exactly `decimals` digits of the fraction. Nothing for any other text.
std::optional<std::string> digitsOf(std::string_view text, int decimals, const NumberFormat& format)
{
    std::string digits;
    int fraction = -1; // digits after the decimal sign; -1 before it
    for (char c : text) {
        if (isDigit(c)) {
            digits += c;
            if (fraction >= 0)
                ++fraction;
        } else if (c == format.decimalSign && fraction < 0 && decimals > 0) {
            fraction = 0;
        } else if (c != format.groupSeparator || fraction >= 0 || digits.empty()) {
            return std::nullopt;
        }
    }
    if (digits.empty() || std::max(fraction, 0) != decimals)
        return std::nullopt;
    return digits;
}

} // namespace

std::optional<std::string> sumNumbers(const std::vector<std::string_view>& texts, int decimals,
                                      const NumberFormat& format)
{
    if (decimals < 0)
        return std::nullopt;
    // Added as written, digit by digit from the right, as on paper: no digit is ever lost.
    std::string sum(static_cast<std::size_t>(decimals) + 1, '0'); // least significant first
    for (std::string_view text : texts) {
        const std::optional<std::string> digits = digitsOf(text, decimals, format);
        if (!digits)
            return std::nullopt;
        if (sum.size() <= digits->size())
            sum.resize(digits->size() + 1, '0');
        int carry = 0;
        for (std::size_t i = 0; i < sum.size(); ++i) {
            const int digit = i < digits->size() ? (*digits)[digits->size() - 1 - i] - '0' : 0;
            const int place = sum[i] - '0' + digit + carry;
            sum[i] = static_cast<char>('0' + place % 10);
            carry = place / 10;
        }
        // Many numbers carry past the widest of them.
        if (carry > 0)
            sum.push_back(static_cast<char>('0' + carry));
    }
    std::string ordered(sum.rbegin(), sum.rend());
    std::string_view integer(ordered);
    integer.remove_suffix(static_cast<std::size_t>(decimals));
    while (integer.size() > 1 && integer.front() == '0')
        integer.remove_prefix(1);
    const std::string_view fraction =
        std::string_view(ordered).substr(ordered.size() - static_cast<std::size_t>(decimals));
    return compose(integer, fraction, false, format);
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
