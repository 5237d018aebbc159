#pragma once
// The three fixed lists that fill every panel, and the kerf allowance of a saw blade.
// A choice travels through the program as its position in its list.

#include "types.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace agirlik {

inline constexpr std::array<std::string_view, 25> kMaterials{
    "Demir Alaşımları", "1.2080", "1.2083", "1.2210", "1.2311", "1.2312", "1.2316",
    "1.2343",           "1.2344", "1.2363", "1.2365", "1.2367", "1.2379", "1.2436",
    "1.2510",           "1.2550", "1.2601", "1.2714", "1.2738", "1.2767", "1.2842",
    "1.3207",           "1.3243", "1.3247", "1.3343",
};

inline constexpr std::array<std::string_view, 4> kUnits{"MM", "CM", "M", "BOY"};

// Units by position; BOY orders whole bars, which takes the saw out of play.
inline constexpr UnitIndex kUnitMM = 0;
inline constexpr UnitIndex kUnitBoy = 3;

// A saw blade: its name (width x thickness) and the millimetres of bar that one of its cuts
// turns into chips, which follow its thickness.
struct Blade {
    std::string_view name;
    double allowance;
};
inline constexpr std::array<Blade, 7> kBladeRows{{
    {"19 x 0.9 mm", 1.55},
    {"27 x 0.9 mm", 1.55},
    {"34 x 1.1 mm", 1.79},
    {"41 x 1.3 mm", 2.16},
    {"54 x 1.6 mm", 2.55},
    {"67 x 1.6 mm", 2.55},
    {"80 x 1.6 mm", 2.55},
}};

// The blades' names, the entries of the blade list.
inline constexpr std::array<std::string_view, kBladeRows.size()> kBlades = [] {
    std::array<std::string_view, kBladeRows.size()> names{};
    for (std::size_t i = 0; i < kBladeRows.size(); ++i)
        names[i] = kBladeRows[i].name;
    return names;
}();

// The selection every list starts with.
inline constexpr MaterialIndex kDefaultMaterial = 0;
inline constexpr UnitIndex kDefaultUnit = kUnitMM;
inline constexpr BladeIndex kDefaultBlade = 1;

// The allowance of the blade at that position; a position outside the list gives none.
std::optional<double> kerfAllowance(BladeIndex blade);

} // namespace agirlik
