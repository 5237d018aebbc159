#pragma once
// Seeded cutting orders for the plan's tests and its benchmark, with the optimum where the way
// they are made fixes it. The random numbers are drawn by a fixed formula (not the standard
// library's distributions, which differ between libraries), so a seed makes the same order on
// every platform.

#include "cut_plan.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace agirlik::cut::orders {

class Draw {
public:
    explicit Draw(std::uint64_t seed) : m_engine(seed) {}
    // A whole number from lo to hi, both included.
    std::int64_t between(std::int64_t lo, std::int64_t hi)
    {
        return lo + static_cast<std::int64_t>(m_engine() % static_cast<std::uint64_t>(hi - lo + 1));
    }

private:
    std::mt19937_64 m_engine;
};

struct Generated {
    CutOrder order;
    std::optional<Count> optimum; // known from how the order was made
};

inline constexpr Length mm(std::int64_t millimetres) { return millimetres * kPerMillimetre; }

// Pieces of whole millimetres added one at a time (equal lengths gathered by the solver).
inline void add(CutOrder& order, Length length, Count count = 1)
{
    order.pieces.push_back({length, count});
}

// n pieces of lo to hi mm on bars of `bar` mm, no kerf.
inline Generated drawn(std::uint64_t seed, int n, std::int64_t lo, std::int64_t hi,
                       std::int64_t bar)
{
    Draw draw(seed);
    Generated g;
    g.order.stock = {{mm(bar), std::nullopt}};
    for (int i = 0; i < n; ++i)
        add(g.order, mm(draw.between(lo, hi)));
    return g;
}

// n pieces of 20 to 100 mm on bars of 150 mm.
inline Generated uniform(std::uint64_t seed, int n) { return drawn(seed, n, 20, 100, 150); }

// Bars of 1000 mm each cut into three pieces that fill it exactly: n / 3 bars.
inline Generated triplets(std::uint64_t seed, int n)
{
    Draw draw(seed);
    Generated g;
    g.order.stock = {{mm(1000), std::nullopt}};
    for (int b = 0; b < n / 3; ++b) {
        const std::int64_t first = draw.between(380, 490);
        const std::int64_t second = draw.between(250, (1000 - first) / 2);
        add(g.order, mm(first));
        add(g.order, mm(second));
        add(g.order, mm(1000 - first - second));
    }
    g.optimum = n / 3;
    return g;
}

// Bars of 6000 mm cut with a 3 mm kerf into pieces of 300 to 2000 mm, the last one ending at
// the bar's end: as many bars as were cut.
inline Generated cutBars(std::uint64_t seed, int bars)
{
    Draw draw(seed);
    Generated g;
    g.order.kerf = mm(3);
    g.order.stock = {{mm(6000), std::nullopt}};
    for (int b = 0; b < bars; ++b) {
        std::int64_t left = 6000;
        while (left > 2300) {
            const std::int64_t piece = draw.between(300, 2000);
            add(g.order, mm(piece));
            left -= piece + 3;
        }
        add(g.order, mm(left));
    }
    g.optimum = bars;
    return g;
}

// n pieces of 150 to 200 mm on bars of 1000 mm.
inline Generated narrow(std::uint64_t seed, int n) { return drawn(seed, n, 150, 200, 1000); }

// Several stock lengths (one of them counted), shelf pieces used first, a kerf and a trim:
// `lengths` lengths of 200 to 2500 mm, `pieces` pieces in all.
inline Generated mixed(std::uint64_t seed, int lengths, int pieces, int stockKinds, int shelf)
{
    Draw draw(seed);
    Generated g;
    g.order.kerf = mm(3);
    g.order.trim = mm(10);
    g.order.shelfFirst = true;
    const std::int64_t stock[] = {6000, 5000, 4000, 3000, 2500};
    for (int s = 0; s < stockKinds; ++s)
        g.order.stock.push_back(
            {mm(stock[s]), s == 2 ? std::optional<Count>(pieces / 20 + 1) : std::nullopt});
    for (int s = 0; s < shelf; ++s)
        g.order.shelf.push_back({mm(draw.between(500, 3000)), 1});
    std::vector<Length> sizes;
    for (int l = 0; l < lengths; ++l)
        sizes.push_back(mm(draw.between(200, 2500)));
    for (int i = 0; i < pieces; ++i)
        add(g.order, sizes[static_cast<std::size_t>(i % lengths)]);
    return g;
}

// The large order: 43,554 pieces of 7 lengths on 6000 mm bars with a 4 mm kerf.
inline Generated largeOrder()
{
    Generated g;
    g.order.kerf = mm(4);
    g.order.stock = {{mm(6000), std::nullopt}};
    g.order.pieces = {{mm(837), 820}, {mm(1587), 26640}, {mm(1987), 372}, {mm(2487), 15602},
                      {mm(727), 40},  {mm(1627), 40},    {mm(747), 40}};
    g.optimum = 14595;
    return g;
}

} // namespace agirlik::cut::orders
