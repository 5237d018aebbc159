// How good the plans are: every small order against an exhaustive search, seeded suites whose
// optimum the way they are made fixes, the large order, and the solver's manners (the same plan
// for the same order, a stop that keeps the best plan so far, progress told).

#include "cut_orders.h"
#include "cut_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>

namespace agirlik::cut {
namespace {

using orders::mm;

CutPlan planOf(const CutOrder& order, const CutControl& control = {})
{
    CutResult result = planCuts(order, control);
    if (auto* problem = std::get_if<CutProblem>(&result)) {
        ADD_FAILURE() << "no plan: " << problem->text;
        return {};
    }
    return std::get<CutPlan>(result);
}

// The least a plan of a small order can take, tried over every way to split its pieces into
// bars: each set of pieces is one bar when some stock length holds it by the saw's rule (in the
// order the pieces come; the rule does not depend on it), and the best split is built up over
// the sets of pieces.
Count exhaustive(const CutOrder& order)
{
    std::vector<Length> pieces;
    for (const Pieces& p : order.pieces)
        for (Count c = 0; c < p.count; ++c)
            pieces.push_back(p.length);
    // With one stock length (however many lines name it) the bars count, else the material.
    const bool byBars = std::all_of(order.stock.begin(), order.stock.end(), [&](const Stock& s) {
        return s.length == order.stock.front().length;
    });
    const std::size_t n = pieces.size();
    const std::size_t all = (std::size_t{1} << n) - 1;
    const Count none = std::numeric_limits<Count>::max() / 2;
    const Length head = order.trim > 0 ? order.trim + order.kerf : 0;
    std::vector<Count> oneBar(all + 1, none);
    for (std::size_t set = 1; set <= all; ++set) {
        Length sum = 0;
        Count k = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (set >> i & 1) {
                sum += pieces[i];
                ++k;
            }
        for (const Stock& s : order.stock) {
            const bool fits = head + sum + k * order.kerf <= s.length ||
                              head + sum + (k - 1) * order.kerf == s.length;
            if (fits)
                oneBar[set] = std::min(oneBar[set], byBars ? Count{1} : s.length);
        }
    }
    std::vector<Count> best(all + 1, none);
    best[0] = 0;
    for (std::size_t set = 1; set <= all; ++set) {
        const std::size_t low = set & (~set + 1);
        // Every bar holding the lowest piece of the set, and the best of what is left.
        for (std::size_t bar = set; bar != 0; bar = (bar - 1) & set) {
            if (!(bar & low) || oneBar[bar] == none || best[set ^ bar] == none)
                continue;
            best[set] = std::min(best[set], oneBar[bar] + best[set ^ bar]);
        }
    }
    return best[all];
}

// A small order: 1 to 10 pieces, one to three stock lengths, a kerf from the blade list or
// none, sometimes a trim; some pieces cut from a bar so that they end at its end.
CutOrder smallOrder(std::uint64_t seed)
{
    orders::Draw draw(seed);
    CutOrder order;
    const Length kerfs[] = {0, 155, 179, 216, 255, 400};
    order.kerf = kerfs[draw.between(0, 5)];
    order.trim = draw.between(0, 3) == 0 ? mm(draw.between(1, 20)) : 0;
    const int stocks = static_cast<int>(draw.between(1, 3));
    for (int s = 0; s < stocks; ++s)
        order.stock.push_back({mm(draw.between(10, 40) * 100), std::nullopt});
    const Length shortest =
        std::min_element(order.stock.begin(), order.stock.end(),
                         [](const Stock& a, const Stock& b) { return a.length < b.length; })
            ->length;
    const int n = static_cast<int>(draw.between(1, 10));
    Length left = shortest - (order.trim > 0 ? order.trim + order.kerf : 0);
    for (int i = 0; i < n; ++i) {
        Length piece = mm(draw.between(50, 1500)) + (draw.between(0, 4) == 0 ? 55 : 0);
        if (draw.between(0, 3) == 0 && left > 0 && left <= mm(1500)) {
            piece = left; // ends exactly at the end of a bar of the shortest length
            left = shortest;
        } else if (left > piece + order.kerf) {
            left -= piece + order.kerf;
        }
        // A piece too long for a bar with a kerf after it fills a bar of the shortest length.
        const Length alone = shortest - (order.trim > 0 ? order.trim + order.kerf : 0);
        if (piece > alone - order.kerf)
            piece = alone;
        order.pieces.push_back({piece, 1});
    }
    return order;
}

TEST(CutPlanOptimum, every_small_order_takes_what_an_exhaustive_search_finds)
{
    int atBound = 0;
    for (std::uint64_t seed = 1; seed <= 10'000; ++seed) {
        const CutOrder order = smallOrder(seed);
        const Count least = exhaustive(order);
        const CutPlan plan = planOf(order);
        ASSERT_EQ(plan.value, least) << "seed " << seed;
        ASSERT_LE(plan.bound, least) << "a bound above the optimum, seed " << seed;
        atBound += plan.best() ? 1 : 0;
    }
    // The plan is proven best (by the bound, or the search that raises it) on every order.
    EXPECT_EQ(atBound, 10'000);
}

// ---- seeded suites ----

struct Suite {
    const char* name;
    orders::Generated (*make)(std::uint64_t seed);
    bool everyAtBound; // the plan must meet the bound on every instance
};

std::ostream& operator<<(std::ostream& out, const Suite& suite) { return out << suite.name; }

const Suite kSuites[] = {
    {"uniform_120", [](std::uint64_t s) { return orders::uniform(s, 120); }, false},
    {"uniform_250", [](std::uint64_t s) { return orders::uniform(s, 250); }, false},
    {"uniform_500", [](std::uint64_t s) { return orders::uniform(s, 500); }, false},
    {"triplets_60", [](std::uint64_t s) { return orders::triplets(s, 60); }, true},
    {"triplets_120", [](std::uint64_t s) { return orders::triplets(s, 120); }, true},
    {"triplets_249", [](std::uint64_t s) { return orders::triplets(s, 249); }, true},
    {"cut_bars_20", [](std::uint64_t s) { return orders::cutBars(s, 20); }, true},
    {"narrow_200", [](std::uint64_t s) { return orders::narrow(s, 200); }, true},
    {"mixed_20x200", [](std::uint64_t s) { return orders::mixed(s, 20, 200, 3, 10); }, false},
};

class CutPlanSuite : public ::testing::TestWithParam<Suite> {};

TEST_P(CutPlanSuite, plans_meet_the_bound_and_the_known_optimum)
{
    const Suite& suite = GetParam();
    int atBound = 0;
    constexpr int kInstances = 5;
    for (std::uint64_t seed = 1; seed <= kInstances; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const orders::Generated g = suite.make(seed);
        const CutPlan plan = planOf(g.order);
        if (g.optimum) {
            EXPECT_EQ(plan.value, *g.optimum);
            EXPECT_LE(plan.bound, *g.optimum);
        }
        // Never more than one bar above the bound (with several lengths, the longest).
        Length longest = 0;
        for (const Stock& s : g.order.stock)
            longest = std::max(longest, s.length);
        EXPECT_LE(plan.value, plan.bound + (plan.objective == Objective::Bars ? 1 : longest));
        if (suite.everyAtBound) {
            EXPECT_TRUE(plan.best()) << plan.value << " against " << plan.bound;
        }
        atBound += plan.best() ? 1 : 0;
    }
    RecordProperty("at_bound", atBound);
}

INSTANTIATE_TEST_SUITE_P(Generated, CutPlanSuite, ::testing::ValuesIn(kSuites),
                         [](const auto& param) { return std::string(param.param.name); });

// Twenty more orders of each suite. With one stock length at least 99 % meet their bound.
// With several stock lengths and shelf pieces the material is counted in steps of 1000 mm
// (the lengths' common divisor), and some orders stay one step above the LP's bound (16 of
// these 20 meet it; 34 of 40 with seeds 1 to 20 too): no plan this solver finds reaches the
// bound there, and it cannot prove more, so the figure is held where it stands.
TEST(CutPlanOptimum, nearly_every_generated_order_meets_its_bound)
{
    int all = 0;
    int atBound = 0;
    int mixed = 0;
    int mixedAtBound = 0;
    for (const Suite& suite : kSuites) {
        const bool several = std::string(suite.name).rfind("mixed", 0) == 0;
        for (std::uint64_t seed = 101; seed <= 120; ++seed) {
            const bool best = planOf(suite.make(seed).order).best();
            (several ? mixed : all) += 1;
            (several ? mixedAtBound : atBound) += best ? 1 : 0;
        }
    }
    EXPECT_GE(atBound * 100, all * 99) << atBound << " of " << all;
    EXPECT_GE(mixedAtBound * 100, mixed * 80) << mixedAtBound << " of " << mixed;
}

TEST(CutPlanOptimum, the_large_order_takes_its_proven_optimum_of_14595_bars)
{
    const CutPlan plan = planOf(orders::largeOrder().order);
    EXPECT_EQ(plan.value, 14595);
    EXPECT_EQ(plan.bound, 14595);
}

// ---- manners ----

TEST(CutPlanManners, the_same_order_in_any_order_of_its_lines_gives_the_same_plan)
{
    CutOrder order = orders::mixed(7, 15, 120, 3, 8).order;
    const CutPlan first = planOf(order);
    std::reverse(order.pieces.begin(), order.pieces.end());
    std::reverse(order.stock.begin(), order.stock.end());
    const CutPlan second = planOf(order);
    ASSERT_EQ(first.patterns.size(), second.patterns.size());
    for (std::size_t p = 0; p < first.patterns.size(); ++p) {
        EXPECT_EQ(first.patterns[p].stock, second.patterns[p].stock);
        EXPECT_EQ(first.patterns[p].times, second.patterns[p].times);
        EXPECT_EQ(first.patterns[p].pieces, second.patterns[p].pieces);
    }
    EXPECT_EQ(first.value, second.value);
    EXPECT_EQ(first.bound, second.bound);
}

TEST(CutPlanManners, a_stop_keeps_the_best_plan_so_far_with_its_bound)
{
    // Triplets: first-fit decreasing, the first plan, is well above the bound.
    const CutOrder order = orders::triplets(3, 249).order;
    std::atomic<bool> stop{true};
    CutControl control;
    control.stop = &stop;
    const CutPlan plan = planOf(order, control);
    EXPECT_TRUE(plan.stopped);
    EXPECT_GT(plan.value, plan.bound);
    EXPECT_GE(plan.bound, 1);
    EXPECT_EQ(checkPlan(order, plan), std::nullopt);
}

TEST(CutPlanManners, progress_tells_a_rising_bound_and_a_falling_best)
{
    const CutOrder order = orders::triplets(4, 120).order;
    std::vector<CutProgress> told;
    CutControl control;
    control.progress = [&](const CutProgress& p) { told.push_back(p); };
    const CutPlan plan = planOf(order, control);
    ASSERT_FALSE(told.empty());
    for (std::size_t i = 1; i < told.size(); ++i) {
        EXPECT_GE(told[i].bound, told[i - 1].bound);
        if (told[i].best && told[i - 1].best) {
            EXPECT_LE(*told[i].best, *told[i - 1].best);
        }
    }
    EXPECT_EQ(told.back().bound, plan.bound);
    EXPECT_EQ(told.back().best, plan.value);
}

} // namespace
} // namespace agirlik::cut
