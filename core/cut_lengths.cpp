#include "cut_lengths.h"

#include <cmath>

namespace agirlik::cut {

namespace {

// Hundredths of a millimetre in one unit, as a power of ten.
std::optional<int> exponentOf(UnitIndex unit)
{
    switch (unit) {
    case 0: return 2; // MM
    case 1: return 3; // CM
    case 2: return 5; // M
    default: return std::nullopt;
    }
}

constexpr Length kLongest = 1'000'000 * kPerMillimetre; // 1.000 m, far past any bar

} // namespace

std::optional<Length> lengthFromText(std::string_view text, UnitIndex unit)
{
    const std::optional<int> exponent = exponentOf(unit);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!exponent || text.empty())
        return std::nullopt;
    Length whole = 0;
    int decimals = -1; // none seen yet
    bool digits = false;
    for (const char c : text) {
        if (c == ',' || c == '.') {
            if (decimals >= 0)
                return std::nullopt;
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        digits = true;
        if (decimals >= 0)
            ++decimals;
        if (whole > kLongest)
            return std::nullopt;
        whole = whole * 10 + (c - '0');
    }
    if (!digits)
        return std::nullopt;
    int shift = *exponent - (decimals < 0 ? 0 : decimals);
    for (; shift < 0; ++shift) {
        if (whole % 10 != 0)
            return std::nullopt; // finer than a hundredth of a millimetre
        whole /= 10;
    }
    for (; shift > 0; --shift) {
        if (whole > kLongest)
            return std::nullopt;
        whole *= 10;
    }
    if (whole > kLongest)
        return std::nullopt;
    return whole;
}

Length kerfFromAllowance(double millimetres)
{
    return static_cast<Length>(std::llround(millimetres * static_cast<double>(kPerMillimetre)));
}

std::string millimetreText(Length length)
{
    // Written backwards into a buffer: the hundredths (when there are any), then the whole
    // millimetres, then the sign.
    char buffer[32];
    char* at = buffer + sizeof buffer;
    const bool negative = length < 0;
    std::uint64_t left =
        negative ? 0 - static_cast<std::uint64_t>(length) : static_cast<std::uint64_t>(length);
    const std::uint64_t hundredths = left % kPerMillimetre;
    left /= kPerMillimetre;
    if (hundredths != 0) {
        if (hundredths % 10 != 0)
            *--at = static_cast<char>('0' + hundredths % 10);
        *--at = static_cast<char>('0' + hundredths / 10);
        *--at = ',';
    }
    do {
        *--at = static_cast<char>('0' + left % 10);
        left /= 10;
    } while (left != 0);
    if (negative)
        *--at = '-';
    return std::string(at, buffer + sizeof buffer);
}

} // namespace agirlik::cut
