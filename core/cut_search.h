#pragma once
// From the bound to a plan: first-fit decreasing, then dives down the pattern LP (the patterns
// it uses whole fixed at once, a fractional one rounded up, another tried where a child's LP
// proves it cannot reach the target), then, for orders of few pieces, a search over every way
// to lay the pieces into bars, which proves its answer.

#include "cut_instance.h"

#include <atomic>
#include <functional>
#include <span>
#include <vector>

namespace agirlik::cut {

struct SearchControl {
    const std::atomic<bool>* stop = nullptr;
    // The bound proven and the cost of the best plan so far, each time one improves.
    std::function<void(Count bound, Count best)> progress;
};

struct Solved {
    std::vector<Bar> bars;
    Count cost = 0;
    Count bound = 0;
    bool complete = true; // false: the counted stock cannot hold the order
    bool stopped = false;
};

// The plain first-fit decreasing: each piece, longest first, into the first bar that holds it,
// a new bar when none does (a shelf piece first, the shortest that holds it, then the longest
// stock kind with bars left). Empty when the counted bars run out.
std::vector<Bar> firstFitDecreasing(const Instance& instance, std::span<const Count> demand,
                                    std::span<const Count> caps);

// Bar by bar, the fullest bar the pieces left can make (of the kind it fills best), as many
// times as the pieces allow. Empty when the counted bars run out.
std::vector<Bar> fullestFirst(const Instance& instance, std::span<const Count> demand,
                              std::span<const Count> caps);

Count costOf(const Instance& instance, const std::vector<Bar>& bars);

Solved solveInstance(const Instance& instance, const SearchControl& control);

} // namespace agirlik::cut
