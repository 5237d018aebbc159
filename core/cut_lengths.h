#pragma once
// Lengths of a cutting plan, in exact integers: hundredths of a millimetre, so every length typed
// in MM, CM or M and every blade's kerf allowance (1.55 mm is 155) is one whole number.
//
//   lengthFromText("350", MM)  = 35000        lengthFromText("1,5", M)   = 150000
//   lengthFromText("12,5", CM) = 12500        lengthFromText("0,000001", M) = none (finer than 0,01 mm)
//   millimetreText(155) = "1,55"              millimetreText(600000) = "6000"

#include "types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace agirlik::cut {

using Length = std::int64_t; // hundredths of a millimetre
using Count = std::int64_t;

inline constexpr Length kPerMillimetre = 100;

// A length typed in a unit (MM, CM or M, by position in the unit list), read exactly as the
// panel's length box reads it ("," the decimal sign, "." a group separator: "1.200" is 1200):
// none when it is no number, has more decimals than a hundredth of a millimetre, or is longer
// than 1.000 m.
std::optional<Length> lengthFromText(std::string_view text, UnitIndex unit);

// A blade's kerf allowance in millimetres (the blade list's figure) as a length.
Length kerfFromAllowance(double millimetres);

// A length in millimetres as the plan shows it: decimals only where it has them.
std::string millimetreText(Length length);

} // namespace agirlik::cut
