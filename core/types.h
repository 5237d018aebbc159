#pragma once
// Types shared by the calculation core and the window.

#include <array>
#include <cstdint>

namespace agirlik {

// Positions in the three catalogue lists. A list with nothing selected reports -1;
// every lookup treats a position outside its table as having no value.
using MaterialIndex = std::int16_t;
using UnitIndex = std::int16_t;
using BladeIndex = std::int16_t;

// The four cross-sections, one per panel; the value is the panel number.
enum class Shape : std::int16_t { Round = 1, Square = 2, Hexagon = 3, Flat = 4 };

inline constexpr std::array<Shape, 4> kShapes{Shape::Round, Shape::Square, Shape::Hexagon,
                                              Shape::Flat};

constexpr int panelNumber(Shape shape) { return static_cast<int>(shape); }

// The input a warning is about, where the window moves the focus once the warning is closed.
enum class Field { None, Size, Width, Thickness, Length, Count, Price };

} // namespace agirlik
