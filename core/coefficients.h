#pragma once
// The table of weight coefficients: the program's only material data.
//   weight (kg) = coefficient × size measure (mm²) × length (in the unit) × count

#include "types.h"

#include <optional>
#include <string_view>

namespace agirlik {

// The coefficient for a shape key ("yuvarlak", "kare", "altıgen", "lama"), a unit position
// and a material position; no coefficient for any key outside the table.
std::optional<double> getkatsayi(std::string_view tip, UnitIndex birim, MaterialIndex urun);

} // namespace agirlik
