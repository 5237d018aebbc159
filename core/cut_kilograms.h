#pragma once
// The kilograms of a cutting plan, with the calculation's own coefficient: the stock bars
// pulled and the shelf pieces used, and where all of it goes (the pieces ordered, the chips
// of the saw, one kerf per cut made, the trims, the offcuts kept as "artık" and those scrapped
// as "hurda"), and what the scrap costs at the line's price per kilogram.
//
// A millimetre of the bar weighs the size measure (mm²) × the coefficient for MM, exactly as
// the calculation multiplies them: for Ø50 1.2379, 50 × 50 × 0,0000060475 = 0,01511875 kg.
// Every part is worked out exactly (Decimal) and the parts add up to the material exactly;
// shown to the gram, each part is rounded so that the shown parts still add up to the shown
// material to the last gram: the material is rounded as a figure is (an exact half up), each
// part is cut to the gram, and the grams still missing go to the parts that lost most (of two
// that lost as much, the first in the order above).

#include "cut_plan.h"
#include "hesapla.h"

#include <optional>
#include <string>
#include <string_view>

namespace agirlik::cut {

struct CutKilograms {
    std::string material; // bars and shelf pieces together
    std::string bars;
    std::string shelf;
    std::string pieces;
    std::string chips;
    std::string trims;
    std::string kept;                // offcuts at least as long as the shortest worth keeping
    std::string scrap;               // the shorter offcuts
    std::optional<std::string> cost; // of the scrap, at the price per kilogram, when one is given
};

// None when the bar's size is no number, its coefficient is not in the table, or the plan's
// lengths do not add up to its bars (the plan's checker would have said so).
std::optional<CutKilograms> cutKilograms(Shape shape, const PanelTexts& bar, const CutPlan& plan,
                                         std::string_view price = {},
                                         const NumberFormat& format = {});

} // namespace agirlik::cut
