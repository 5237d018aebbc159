#pragma once
// The pattern LP of a cutting problem, solved by column generation (a revised simplex on the
// patterns found so far, new patterns priced by the best bar of each kind), and the lower bound
// it proves.
//
// The bound is made safe from the floating point: the LP's duals are turned into integers and
// the best bar of each kind is valued exactly with them, which gives a Lagrangian bound computed
// in integers (dual prices scaled down until no bar is worth more than it costs; a counted kind
// may be worth more, less its count times the excess). Any prices give a true bound this way;
// the LP's only make it a good one.

#include "cut_instance.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace agirlik::cut {

// The bound that pieces valued at `values` prove for the demand and the counts left: the least
// any plan can cost, in the kinds' costs. Exact.
Count valuedBound(const Instance& instance, std::span<const Count> demand,
                  std::span<const Count> caps, std::span<const std::int64_t> values);

struct LpSolution {
    double value = 0;          // the restricted master's optimum
    Count bound = 0;           // proven: no plan of the demand costs less
    std::vector<Bar> bars;     // the patterns in the solution ...
    std::vector<double> times; // ... and how many times each is used
    bool feasible = true;      // the counted stock can hold the demand, as far as the LP sees
    bool stopped = false;
};

class PatternLp {
public:
    explicit PatternLp(const Instance& instance);

    // Solves the LP of the demand with the counts of bars left (caps[k] for a counted kind);
    // stops early once the bound cannot rise above `known` (a bound already proven).
    LpSolution solve(std::span<const Count> demand, std::span<const Count> caps, Count known,
                     const std::atomic<bool>* stop);

    // Bars of plans found otherwise, as patterns the LP may start from.
    void seed(const std::vector<Bar>& bars)
    {
        m_pool.insert(m_pool.end(), bars.begin(), bars.end());
    }

    std::size_t patterns() const { return m_pool.size(); }

private:
    const Instance& m_instance;
    std::vector<Bar> m_pool;
};

} // namespace agirlik::cut
