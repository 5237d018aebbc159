#pragma once
// The best single bar of each kind: the pieces (each length at most its limit) whose values add
// up to the most while the bar holds them by the saw's rule. Exact in integers, so it serves
// both the pricing of the pattern LP and its bound. One table of reachable weights answers
// every kind at once.

#include "cut_instance.h"

#include <cstdint>
#include <span>
#include <vector>

namespace agirlik::cut {

struct BestBar {
    std::int64_t value = 0;
    std::vector<Count> pieces; // by the instance's length index
};

// values[i] >= 0; pieces of value 0 are left out. Of bars of equal value the fuller is given.
// One answer per kind asked, in the order asked.
std::vector<BestBar> bestBars(const Instance& instance, std::span<const int> kinds,
                              std::span<const std::int64_t> values, std::span<const Count> limits);

} // namespace agirlik::cut
