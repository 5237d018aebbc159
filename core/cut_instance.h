#pragma once
// The cutting problem as the solver sees it: distinct piece lengths with their demand, and the
// kinds of bar they may be cut from, with the saw's rule of what fits in a bar.
//
// A bar of length L holds pieces p1..pk when head + sum(p) + k × kerf <= L, or when the last
// piece ends exactly at the bar's end: head + sum(p) + (k - 1) × kerf = L. The head is what the
// trim takes: the trim and the kerf of the cut that takes it off (a trim of 0 is no cut). With
// every piece weighed as p + kerf, a bar holds the pieces whose weights sum to at most
// L - head, or to exactly L - head + kerf.

#include "cut_lengths.h"

#include <vector>

namespace agirlik::cut {

struct Kind {
    Length length = 0;
    Count cap = -1; // bars of it there are; -1 for as many as needed
    Count cost = 0; // what a bar of it costs in the objective (0 for a shelf piece used first)
    bool shelf = false;
    bool extra = false; // bars beyond a counted length's count, to say how many are missing
    int source = 0;     // its position in the order's stock (or shelf) list
    Length room = 0;    // L - head: the weights a bar holds with a kerf after its last piece
    Length exact = 0;   // L - head + kerf: the weights that end exactly at the bar's end
};

struct Instance {
    std::vector<Length> lengths; // distinct, longest first
    std::vector<Count> demand;   // pieces of each length
    std::vector<Length> weights; // length + kerf
    std::vector<Kind> kinds;
    Length kerf = 0;
    Length head = 0;

    bool fits(const Kind& kind, Length weightSum) const
    {
        return weightSum <= kind.room || weightSum == kind.exact;
    }
    bool holdsAlone(const Kind& kind, std::size_t item) const { return fits(kind, weights[item]); }
};

// A bar of the plan: its kind and how many pieces of each length it holds.
struct Bar {
    int kind = 0;
    std::vector<Count> pieces; // by the instance's length index

    bool operator==(const Bar&) const = default;
};

} // namespace agirlik::cut
