#include "cut_search.h"

#include "cut_knapsack.h"
#include "cut_lp.h"
#include "cut_wide.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace agirlik::cut {

namespace {

constexpr Count kNoPlan = std::numeric_limits<Count>::max() / 4;

bool stopped(const SearchControl& control)
{
    return control.stop && control.stop->load(std::memory_order_relaxed);
}

// The bars opened so far and the weight each holds, in a tree of the most each could still
// take (to its exact end), which finds the first bar a piece may fit in without walking every
// bar; the saw's rule itself is the instance's.
class OpenBars {
public:
    OpenBars(const Instance& in, std::size_t most) : m_in(in)
    {
        m_size = 1;
        while (m_size < std::max<std::size_t>(most, 1))
            m_size *= 2;
        m_tree.assign(2 * m_size, std::numeric_limits<Length>::min());
    }
    void open(int kind)
    {
        m_kinds.push_back(kind);
        m_used.push_back(0);
        set(m_used.size() - 1);
    }
    void take(std::size_t bar, Length weight)
    {
        m_used[bar] += weight;
        set(bar);
    }
    std::size_t first(Length weight) const
    {
        for (std::size_t from = 0;;) {
            const std::size_t b = find(1, 0, m_size, from, weight);
            if (b == SIZE_MAX || m_in.fits(kindOf(b), m_used[b] + weight))
                return b;
            from = b + 1;
        }
    }

private:
    const Kind& kindOf(std::size_t bar) const
    {
        return m_in.kinds[static_cast<std::size_t>(m_kinds[bar])];
    }
    void set(std::size_t bar)
    {
        std::size_t at = bar + m_size;
        m_tree[at] = kindOf(bar).exact - m_used[bar];
        for (at /= 2; at >= 1; at /= 2)
            m_tree[at] = std::max(m_tree[2 * at], m_tree[2 * at + 1]);
    }
    std::size_t find(std::size_t node, std::size_t lo, std::size_t hi, std::size_t from,
                     Length weight) const
    {
        if (hi <= from || m_tree[node] < weight)
            return SIZE_MAX;
        if (hi - lo == 1)
            return lo;
        const std::size_t mid = (lo + hi) / 2;
        const std::size_t left = find(2 * node, lo, mid, from, weight);
        return left != SIZE_MAX ? left : find(2 * node + 1, mid, hi, from, weight);
    }

    const Instance& m_in;
    std::size_t m_size = 1;
    std::vector<Length> m_tree;
    std::vector<int> m_kinds;
    std::vector<Length> m_used;
};

// The kind a new bar for the weight is taken from: a shelf piece first, the shortest that
// holds it, then the longest kind with bars left.
int kindForNewBar(const Instance& in, std::span<const Count> caps, Length weight)
{
    int pick = -1;
    for (std::size_t k = 0; k < in.kinds.size(); ++k) {
        const Kind& kind = in.kinds[k];
        if (caps[k] == 0 || !in.fits(kind, weight))
            continue;
        if (pick < 0) {
            pick = static_cast<int>(k);
            continue;
        }
        const Kind& was = in.kinds[static_cast<std::size_t>(pick)];
        const bool better = kind.shelf != was.shelf ? kind.shelf
                            : kind.shelf            ? kind.length < was.length
                                                    : kind.length > was.length;
        if (better)
            pick = static_cast<int>(k);
    }
    return pick;
}

// Each bar moved to the cheapest kind with bars left that still holds its pieces.
void cheapenKinds(const Instance& in, std::vector<Bar>& bars, std::vector<Count>& caps)
{
    if (in.kinds.size() < 2)
        return;
    for (Bar& bar : bars) {
        Length sum = 0;
        for (std::size_t i = 0; i < bar.pieces.size(); ++i)
            sum += bar.pieces[i] * in.weights[i];
        Count& own = caps[static_cast<std::size_t>(bar.kind)];
        if (own >= 0)
            ++own;
        int pick = bar.kind;
        for (std::size_t k = 0; k < in.kinds.size(); ++k) {
            const Kind& kind = in.kinds[k];
            const Kind& was = in.kinds[static_cast<std::size_t>(pick)];
            if (caps[k] != 0 && in.fits(kind, sum) &&
                (kind.cost < was.cost || (kind.cost == was.cost && kind.length < was.length)))
                pick = static_cast<int>(k);
        }
        bar.kind = pick;
        Count& now = caps[static_cast<std::size_t>(pick)];
        if (now > 0)
            --now;
    }
}

} // namespace

Count costOf(const Instance& instance, const std::vector<Bar>& bars)
{
    Count cost = 0;
    for (const Bar& bar : bars)
        cost += instance.kinds[static_cast<std::size_t>(bar.kind)].cost;
    return cost;
}

std::vector<Bar> firstFitDecreasing(const Instance& in, std::span<const Count> demand,
                                    std::span<const Count> capsLeft)
{
    const std::size_t n = in.lengths.size();
    std::vector<Count> caps(capsLeft.begin(), capsLeft.end());
    const Count pieces = std::accumulate(demand.begin(), demand.end(), Count{0});
    OpenBars open(in, static_cast<std::size_t>(pieces));
    std::vector<Bar> bars;
    for (std::size_t i = 0; i < n; ++i) {
        const Length w = in.weights[i];
        for (Count c = 0; c < demand[i]; ++c) {
            std::size_t b = open.first(w);
            if (b == SIZE_MAX) {
                const int k = kindForNewBar(in, caps, w);
                if (k < 0)
                    return {};
                if (caps[static_cast<std::size_t>(k)] > 0)
                    --caps[static_cast<std::size_t>(k)];
                bars.push_back({k, std::vector<Count>(n, 0)});
                open.open(k);
                b = bars.size() - 1;
            }
            open.take(b, w);
            ++bars[b].pieces[i];
        }
    }
    cheapenKinds(in, bars, caps);
    return bars;
}

std::vector<Bar> fullestFirst(const Instance& in, std::span<const Count> demandLeft,
                              std::span<const Count> capsLeft)
{
    std::vector<Count> demand(demandLeft.begin(), demandLeft.end());
    std::vector<Count> caps(capsLeft.begin(), capsLeft.end());
    std::vector<Bar> bars;
    std::vector<int> kinds;
    for (;;) {
        if (std::all_of(demand.begin(), demand.end(), [](Count d) { return d == 0; }))
            return bars;
        kinds.clear();
        for (std::size_t k = 0; k < in.kinds.size(); ++k)
            if (caps[k] != 0)
                kinds.push_back(static_cast<int>(k));
        const std::vector<BestBar> fullest = bestBars(in, kinds, in.weights, demand);
        // The kind its fullest bar fills best, the cheaper of two that fill as well.
        std::size_t pick = SIZE_MAX;
        for (std::size_t a = 0; a < kinds.size(); ++a) {
            if (fullest[a].value <= 0)
                continue;
            if (pick == SIZE_MAX) {
                pick = a;
                continue;
            }
            const Kind& kind = in.kinds[static_cast<std::size_t>(kinds[a])];
            const Kind& was = in.kinds[static_cast<std::size_t>(kinds[pick])];
            const Wide mine = Wide(fullest[a].value) * was.exact;
            const Wide theirs = Wide(fullest[pick].value) * kind.exact;
            if (mine > theirs || (mine == theirs && kind.cost < was.cost))
                pick = a;
        }
        if (pick == SIZE_MAX)
            return {};
        // As many such bars as the demand takes whole.
        const std::vector<Count>& pieces = fullest[pick].pieces;
        Count times = std::numeric_limits<Count>::max();
        for (std::size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i] > 0)
                times = std::min(times, demand[i] / pieces[i]);
        Count& cap = caps[static_cast<std::size_t>(kinds[pick])];
        if (cap > 0)
            times = std::min(times, cap);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            demand[i] -= times * pieces[i];
        if (cap > 0)
            cap -= times;
        bars.insert(bars.end(), static_cast<std::size_t>(times), Bar{kinds[pick], pieces});
    }
}

namespace {

// The dives, and the best plan any of them met on the way.
class Diver {
public:
    Diver(const Instance& in, const SearchControl& control, PatternLp& lp, Solved& best)
        : m_in(in), m_control(control), m_lp(lp), m_best(best)
    {
    }

    // Whether a plan of at most `target` was found, within `budget` LP solves.
    // A careful dive fixes one bar at a time, with other choices to go back to at every step;
    // a quick one fixes every bar the LP uses whole at once.
    bool dive(Count target, int budget, bool careful)
    {
        m_target = target;
        m_budget = budget;
        m_careful = careful;
        std::vector<Count> demand(m_in.demand);
        std::vector<Count> caps;
        for (const Kind& kind : m_in.kinds)
            caps.push_back(kind.cap);
        std::vector<Bar> fixed;
        return node(demand, caps, fixed, 0);
    }

private:
    void offer(const std::vector<Bar>& fixed, const std::vector<Bar>& rest)
    {
        const Count cost = costOf(m_in, fixed) + costOf(m_in, rest);
        if (cost >= m_best.cost)
            return;
        m_best.bars = fixed;
        m_best.bars.insert(m_best.bars.end(), rest.begin(), rest.end());
        m_best.cost = cost;
        if (m_control.progress)
            m_control.progress(m_best.bound, m_best.cost);
    }

    // Takes `times` bars of the pattern, each cut down to what is still wanted.
    void fix(const Bar& pattern, Count times, std::vector<Count>& demand, std::vector<Count>& caps,
             std::vector<Bar>& fixed, Count& cost)
    {
        for (Count t = 0; t < times; ++t) {
            Bar bar{pattern.kind, pattern.pieces};
            bool any = false;
            for (std::size_t i = 0; i < bar.pieces.size(); ++i) {
                bar.pieces[i] = std::min(bar.pieces[i], demand[i]);
                demand[i] -= bar.pieces[i];
                any = any || bar.pieces[i] > 0;
            }
            Count& cap = caps[static_cast<std::size_t>(bar.kind)];
            if (!any || cap == 0)
                return;
            if (cap > 0)
                --cap;
            cost += m_in.kinds[static_cast<std::size_t>(bar.kind)].cost;
            fixed.push_back(std::move(bar));
        }
    }

    bool node(std::vector<Count> demand, std::vector<Count> caps, std::vector<Bar> fixed,
              Count cost)
    {
        for (;;) {
            if (std::all_of(demand.begin(), demand.end(), [](Count d) { return d == 0; })) {
                offer(fixed, {});
                return cost <= m_target;
            }
            for (const auto& finish : {firstFitDecreasing, fullestFirst}) {
                const std::vector<Bar> rest = finish(m_in, demand, caps);
                if (rest.empty())
                    continue;
                offer(fixed, rest);
                if (cost + costOf(m_in, rest) <= m_target)
                    return true;
            }
            if (stopped(m_control) || m_budget-- <= 0)
                return false;
            const LpSolution lp = m_lp.solve(demand, caps, m_target - cost, m_control.stop);
            if (lp.stopped || !lp.feasible || cost + lp.bound > m_target)
                return false;
            Count before = cost;
            for (std::size_t j = 0; j < lp.bars.size() && !m_careful; ++j) {
                const Count whole = static_cast<Count>(std::floor(lp.times[j] + 1e-6));
                if (whole > 0)
                    fix(lp.bars[j], whole, demand, caps, fixed, cost);
            }
            if (cost != before)
                continue;
            // Every pattern fractional: round one up, the most used first, the next ones where
            // the LP proves the first cannot reach the target.
            std::vector<std::size_t> order(lp.bars.size());
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                return lp.times[a] > lp.times[b];
            });
            const std::size_t tries = std::min<std::size_t>(order.size(), m_careful ? 4 : 3);
            for (std::size_t t = 0; t < tries; ++t) {
                std::vector<Count> d = demand;
                std::vector<Count> c = caps;
                std::vector<Bar> f = fixed;
                Count cc = cost;
                fix(lp.bars[order[t]], 1, d, c, f, cc);
                if (cc == cost)
                    continue;
                if (node(std::move(d), std::move(c), std::move(f), cc))
                    return true;
                if (stopped(m_control) || m_budget <= 0)
                    return false;
            }
            return false;
        }
    }

    const Instance& m_in;
    const SearchControl& m_control;
    PatternLp& m_lp;
    Solved& m_best;
    Count m_target = 0;
    int m_budget = 0;
    bool m_careful = false;
};

// Every way to lay the pieces, longest first, into bars: proves the best plan of a small order.
class Exhaustive {
public:
    Exhaustive(const Instance& in, const SearchControl& control, Solved& best, long nodes)
        : m_in(in), m_control(control), m_best(best), m_nodes(nodes)
    {
        for (std::size_t i = 0; i < in.lengths.size(); ++i)
            for (Count c = 0; c < in.demand[i]; ++c)
                m_pieces.push_back(i);
        for (const Kind& kind : in.kinds) {
            m_caps.push_back(kind.cap);
            if (kind.exact > 0)
                m_perRoom = std::min(m_perRoom, static_cast<double>(kind.cost) /
                                                    static_cast<double>(kind.exact));
        }
        for (const std::size_t i : m_pieces)
            m_left += in.weights[i];
        m_lastBar.resize(m_pieces.size());
        m_bars.reserve(m_pieces.size()); // never moved while a bar is being filled
    }

    // Whether every way was tried (then the best plan is proven).
    bool run()
    {
        go(0, 0);
        return m_nodes >= 0 && !stopped(m_control);
    }

private:
    struct Open {
        int kind;
        Length used;
        std::vector<Count> pieces;
    };

    Length freeRoom(const Open& bar) const
    {
        const Kind& kind = m_in.kinds[static_cast<std::size_t>(bar.kind)];
        return std::max(kind.room, kind.exact) - bar.used;
    }

    void go(std::size_t t, Count cost)
    {
        if (--m_nodes < 0 || cost >= m_best.cost || stopped(m_control))
            return;
        if (t == m_pieces.size()) {
            m_best.cost = cost;
            m_best.bars.clear();
            for (const Open& bar : m_bars)
                m_best.bars.push_back({bar.kind, bar.pieces});
            return;
        }
        Length spare = 0;
        for (const Open& bar : m_bars)
            spare += freeRoom(bar);
        const double need = static_cast<double>(m_left - spare);
        if (need > 0 &&
            cost + static_cast<Count>(std::ceil(need * m_perRoom - 1e-6)) >= m_best.cost)
            return;
        const std::size_t item = m_pieces[t];
        const Length w = m_in.weights[item];
        // A piece like the one before goes into the same bar or a later one.
        const std::size_t from = t > 0 && m_pieces[t - 1] == item ? m_lastBar[t - 1] : 0;
        m_left -= w;
        for (std::size_t b = from; b < m_bars.size(); ++b) {
            Open& bar = m_bars[b];
            if (!m_in.fits(m_in.kinds[static_cast<std::size_t>(bar.kind)], bar.used + w))
                continue;
            bool same = false; // a bar like an earlier one tried already gives nothing new
            for (std::size_t e = from; e < b && !same; ++e)
                same = m_bars[e].kind == bar.kind && m_bars[e].used == bar.used &&
                       m_bars[e].pieces == bar.pieces;
            if (same)
                continue;
            bar.used += w;
            ++bar.pieces[item];
            m_lastBar[t] = b;
            go(t + 1, cost);
            --bar.pieces[item];
            bar.used -= w;
        }
        for (std::size_t k = 0; k < m_in.kinds.size(); ++k) {
            const Kind& kind = m_in.kinds[k];
            if (m_caps[k] == 0 || !m_in.fits(kind, w))
                continue;
            if (m_caps[k] > 0)
                --m_caps[k];
            m_bars.push_back({static_cast<int>(k), w, std::vector<Count>(m_in.lengths.size(), 0)});
            m_bars.back().pieces[item] = 1;
            m_lastBar[t] = m_bars.size() - 1;
            go(t + 1, cost + kind.cost);
            m_bars.pop_back();
            if (m_caps[k] >= 0 && kind.cap >= 0)
                ++m_caps[k];
        }
        m_left += w;
    }

    const Instance& m_in;
    const SearchControl& m_control;
    Solved& m_best;
    long m_nodes;
    std::vector<std::size_t> m_pieces;
    std::vector<std::size_t> m_lastBar;
    std::vector<Count> m_caps;
    std::vector<Open> m_bars;
    double m_perRoom = std::numeric_limits<double>::max();
    Length m_left = 0;
};

} // namespace

Solved solveInstance(const Instance& in, const SearchControl& control)
{
    Solved best;
    best.cost = kNoPlan;
    std::vector<Count> caps;
    for (const Kind& kind : in.kinds)
        caps.push_back(kind.cap);
    auto told = [&] {
        if (control.progress)
            control.progress(best.bound, best.cost);
    };
    // The simple bounds: the pieces valued by their length with the kerf (the material, as
    // bars can be filled), and by one each for pieces no two of which share a bar.
    Length longest = 0;
    for (const Kind& kind : in.kinds)
        longest = std::max(longest, kind.exact);
    std::vector<std::int64_t> big(in.lengths.size(), 0);
    for (std::size_t i = 0; i < in.lengths.size(); ++i)
        big[i] = 2 * in.weights[i] > longest ? 1 : 0;
    best.bound = std::max(valuedBound(in, in.demand, caps, in.weights),
                          valuedBound(in, in.demand, caps, big));
    if (best.bound >= kNoPlan) {
        best.complete = false;
        return best;
    }
    best.bars = firstFitDecreasing(in, in.demand, caps);
    if (!best.bars.empty())
        best.cost = costOf(in, best.bars);
    told();
    if (best.cost <= best.bound)
        return best;
    PatternLp lp(in);
    // With one kind of bar, the fullest bars first often meet the bound by themselves, on
    // orders that must fill every bar, where the LP is slow to come near its optimum. (Given
    // to the LP as patterns, they lead its dives astray on triplets; with several kinds the
    // greedy bars are no better than first-fit's.)
    const std::vector<Bar> fullest =
        in.kinds.size() == 1 ? fullestFirst(in, in.demand, caps) : std::vector<Bar>{};
    if (!fullest.empty() && costOf(in, fullest) < best.cost) {
        best.bars = fullest;
        best.cost = costOf(in, fullest);
        told();
        if (best.cost <= best.bound)
            return best;
    }
    const LpSolution root = lp.solve(in.demand, caps, best.bound, control.stop);
    best.bound = std::max(best.bound, root.bound);
    told();
    if (best.bound >= kNoPlan) {
        best.complete = false;
        return best;
    }
    Diver diver(in, control, lp, best);
    if (best.cost > best.bound && !stopped(control))
        diver.dive(best.bound, 400, false);
    if (best.cost > best.bound + 1 && !stopped(control))
        diver.dive(best.bound + 1, 400, false);
    // One kind of bar: dives that fix one bar at a time, which find what the quick ones miss
    // on orders that must fill every bar exactly (with several kinds they seldom help).
    if (best.cost > best.bound && in.kinds.size() == 1 && !stopped(control))
        diver.dive(best.bound, 60, true);
    if (best.cost > best.bound && !stopped(control)) {
        const Count pieces = std::accumulate(in.demand.begin(), in.demand.end(), Count{0});
        if (pieces <= 40) {
            Exhaustive search(in, control, best, 2'000'000);
            if (search.run())
                best.bound = best.cost; // every better plan was looked for and none exists
            told();
        }
    }
    best.stopped = stopped(control) && best.cost > best.bound;
    if (best.bars.empty())
        best.complete = false;
    return best;
}

} // namespace agirlik::cut
