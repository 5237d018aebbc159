#include "cut_lengths.h"

#include "decimal.h"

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

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000};

} // namespace

std::optional<Length> lengthFromText(std::string_view text, UnitIndex unit)
{
    const std::optional<int> exponent = exponentOf(unit);
    // Read as the panel's length box is read, so that a plan cuts what the quote's line says.
    const std::optional<Decimal> typed = Decimal::read(text);
    if (!exponent || !typed)
        return std::nullopt;
    const Decimal hundredths = *typed * Decimal::units(kPowersOfTen[*exponent], 0);
    const std::optional<std::int64_t> whole = hundredths.wholeNumber();
    if (!whole || *whole > kLongest)
        return std::nullopt; // finer than a hundredth of a millimetre, or too long
    return *whole;
}

Length kerfFromAllowance(double millimetres)
{
    return static_cast<Length>(std::llround(millimetres * static_cast<double>(kPerMillimetre)));
}

std::string millimetreText(Length length)
{
    // Ungrouped, as the quote writes a length ("6000 mm").
    constexpr NumberFormat kUngrouped{.groupSize = 0};
    const auto magnitude = static_cast<std::uint64_t>(length < 0 ? -length : length);
    return Decimal::units(magnitude, 2, length < 0).trimmed().text(kUngrouped);
}

} // namespace agirlik::cut
