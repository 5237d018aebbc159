#pragma once
// An exact decimal number: its digits and its number of decimals, never a binary fraction.
// Every sum, difference, comparison, percentage and rounding of a figure the program shows
// is done on this type, so a total is the sum of what the lines show to the last digit, of
// any size.
//
// With the default (Turkish) settings:
//   Decimal::read("1.234,5")                  -> 1234,5 (1 decimal)
//   Decimal::read("12,")                      -> 12 (0 decimals)
//   Decimal::readShown("39.250,243", 3)       -> 39250,243
//   Decimal::readShown("39.250,24", 3)        -> no number (a figure of 3 decimals has 3)
//   readShown("0,617", 3) + readShown("39.250,243", 3)  -> "39.250,860"
//   readShown("999,999", 3) + readShown("0,001", 3)     -> "1.000,000"
//   readShown("0,585", 3) - readShown("1,000", 3)       -> "-0,415"
//   readShown("59.492,36", 2) * Decimal::units(2000, 4) -> "11.898,472000" (20 %)
//   Decimal::read("11.898,472000")->rounded(2)          -> "11.898,47"
//   Decimal::read("0,125")->rounded(2)                  -> "0,13"  (an exact half goes away
//                                                                   from zero)
//   (-readShown("0,125", 3)).rounded(2)                 -> "-0,13"
//   (-readShown("0,004", 3)).rounded(2)                 -> "0,00"  (no sign on a zero)
//   Decimal::read("8,50")->trimmed()                    -> "8,5"
//   Decimal::read("39.250,243")->plain()                -> "39250.243"

#include "number_format.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace agirlik {

class Decimal {
public:
    // Zero, without decimals.
    Decimal() = default;

    // units × 10^-decimals: Decimal::units(850, 2) is 8,50. decimals is 0 or more.
    static Decimal units(std::uint64_t units, int decimals, bool negative = false);

    // A number text as the panels read one: blanks around it ignored, digits with at most one
    // decimal sign, group separators before the decimal sign skipped wherever they stand, at
    // least one digit, no sign. The decimals are the ones written ("1,50" has two).
    static std::optional<Decimal> read(std::string_view text, const NumberFormat& format = {});

    // A figure as the program writes it with exactly `decimals` decimals: digits, group
    // separators after the first digit and before the decimal sign, no sign, no blanks.
    static std::optional<Decimal> readShown(std::string_view text, int decimals,
                                            const NumberFormat& format = {});

    // The plain form std::to_chars writes in fixed notation: "[-]digits[.digits]".
    static std::optional<Decimal> readPlain(std::string_view text);

    int decimals() const { return m_decimals; }
    bool isZero() const { return m_digits == "0"; }
    bool isNegative() const { return m_negative; }

    // The decimals of a sum or difference are the larger of the two, of a product their sum.
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal operator-() const;
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }

    // By value: 1,5 and 1,50 are equal.
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

    // With exactly `decimals` decimals: digits dropped are rounded, an exact half away from
    // zero, as commercial rounding does; more decimals are zeros added.
    Decimal rounded(int decimals) const;
    // Without the zeros that end its decimals.
    Decimal trimmed() const;

    // The value when it is a whole number (its decimals all zeros) of at most 18 digits.
    std::optional<std::int64_t> wholeNumber() const;

    // The whole part's digits ("0" for none) and the decimals' digits, exactly decimals() of
    // them: the parts a number is spelled out from.
    std::string wholeDigits() const;
    std::string fractionDigits() const;

    // The number text: the whole part grouped, the decimal sign and every decimal, the sign in
    // the settings' negative form; "0,00" without a sign.
    std::string text(const NumberFormat& format = {}) const;
    // The form every program reads whatever its locale: "-39250.243".
    std::string plain() const;

private:
    // The value as a whole number of units of the last decimal, without leading zeros ("0"
    // for zero): 39250,243 is "39250243" with 3 decimals.
    std::string m_digits = "0";
    int m_decimals = 0;
    bool m_negative = false;
};

} // namespace agirlik
