#pragma once
// Number texts under fixed regional number settings (Turkish by default): the only way a
// number enters or leaves the core. Nothing here reads the process's locale.
//
// With the default settings:
//   readNumber("12,5")          -> 12.5
//   readNumber("1.234,568")     -> 1234.568   (a group separator before the decimal sign is skipped)
//   readNumber("12.5")          -> 125
//   readNumber(",5")            -> 0.5
//   readNumber("5,")            -> 5
//   readNumber("  007 ")        -> 7
//   readNumber("1,2,3")         -> no number
//   writeNumber(1234.5678, 3)   -> "1.234,568"
//   writeNumber(999.9996, 3)    -> "1.000,000"
//   writeNumber(58875.3645, 2)  -> "58.875,36"
//   writeNumber(0.125, 2)       -> "0,13"     (an exact tie goes away from zero)
//   sumNumbers({"0,617", "39.250,243"}, 3) -> "39.250,860"
//   plainNumber("39.250,243")   -> "39250.243"
//   plainNumber(",5")           -> "0.5"
//   plainNumber("007,")         -> "7"
//   spreadsheetFormat("39.250,243") -> "#,##0.000"
//   spreadsheetFormat("1000")       -> "#,##0"

#include "number_format.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace agirlik {

// The double nearest to the decimal number the text writes, or no number.
// Blanks (spaces, tabs) around the number are ignored. What is left must be digits with at
// most one decimal sign; group separators before the decimal sign are skipped wherever they
// stand. At least one digit is needed. A text whose value overflows a double is no number.
std::optional<double> readNumber(std::string_view text, const NumberFormat& format = {});

inline constexpr int kMaxDecimals = 20;

// The value rounded to the nearest text with exactly `decimals` decimals (0 to kMaxDecimals),
// the integer part grouped. A value exactly halfway between two texts goes away from zero, as
// commercial rounding does. A value that rounds to zero is written without a sign.
// No text for an infinite or NaN value or a decimals count out of range.
std::optional<std::string> writeNumber(double value, int decimals, const NumberFormat& format = {});

// The exact sum of number texts that each have exactly `decimals` decimals, as writeNumber
// writes them: digits, group separators before the decimal sign, no sign. The texts are added
// digit by digit, never as binary fractions, so the sum is that of what they show, to the last
// digit and of any size (through Decimal). No text when a text is not of that form.
std::optional<std::string> sumNumbers(const std::vector<std::string_view>& texts, int decimals,
                                      const NumberFormat& format = {});

// A number text in the form every program reads whatever its locale (a JSON number too): a
// point for the decimal sign, no group separators, no leading zeros but the one before the
// point, and no point without decimals. Only separators and those zeros are dropped, so the
// value is exactly the shown text's, every decimal kept.
std::string plainNumber(std::string_view text, const NumberFormat& format = {});

// The number format that shows a number text's value as the text shows it: grouped, with as
// many decimals as the text has. Written in the English (USA) convention ("," groups, "."
// before the decimals), which a spreadsheet converts to its user's own signs.
std::string spreadsheetFormat(std::string_view text, const NumberFormat& format = {});

} // namespace agirlik
