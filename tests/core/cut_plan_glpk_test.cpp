// The plans' bar counts against an independent solver: GLPK's glpsol, run on the pattern
// model (one integer variable per maximal pattern, one demand row per length) written here
// from the saw's rule. glpsol is a test tool only; nothing links it.

#include "cut_orders.h"
#include "cut_plan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace agirlik::cut {
namespace {

using orders::mm;

// The three vectors run in parallel: demand[i] and a pattern's count [i] both belong to
// lengths[i]. Anything that reorders one of them must reorder all.
struct Model {
    std::vector<Length> lengths;
    std::vector<Count> demand;
    std::vector<std::pair<Length, std::vector<Count>>> patterns; // stock length, pieces
};

// Every maximal pattern of every stock length: pieces a bar holds by the saw's rule (at most
// the demand of each), to which no piece still wanted can be added.
Model patternModel(const CutOrder& order)
{
    Model m;
    // Lines that repeat a length are summed here, so a length gets one demand row however many
    // lines name it. The map's order puts the longest length first.
    std::map<Length, Count, std::greater<>> wanted;
    for (const Pieces& p : order.pieces)
        wanted[p.length] += p.count;
    for (const auto& [length, count] : wanted) {
        m.lengths.push_back(length);
        m.demand.push_back(count);
    }
    // A trim costs its own cut, so it takes its length and a kerf off the bar before the first
    // piece. With no trim nothing is taken off.
    const Length head = order.trim > 0 ? order.trim + order.kerf : 0;
    // Used as a set, so a stock length named twice gives its patterns once. Counts of bars in
    // stock are not read: the model takes every length as unlimited.
    std::map<Length, bool> stocks;
    for (const Stock& s : order.stock)
        stocks[s.length] = true;
    for (const auto& entry : stocks) {
        const Length bar = entry.first;
        // Either each piece has a kerf after it, or the last piece ends exactly at the bar's end
        // and needs none. On a 1000 mm bar with a 5 mm kerf, 500 + 495 holds by the second test
        // (995 + 5 = 1000), while 500 + 494 fails both (1004 and 999).
        auto holds = [&](Length sum, Count k) {
            return k == 0 || head + sum + k * order.kerf <= bar ||
                   head + sum + (k - 1) * order.kerf == bar;
        };
        std::vector<Count> take(m.lengths.size(), 0);
        std::function<void(std::size_t, Length, Count)> walk = [&](std::size_t i, Length sum,
                                                                   Count k) {
            if (i == m.lengths.size()) {
                // An empty bar is no pattern, even where the stock length holds none of the
                // pieces.
                if (k == 0)
                    return;
                // Trying one more piece of each length is enough, since a bar that fails the rule
                // cannot pass it again by taking further pieces.
                for (std::size_t j = 0; j < m.lengths.size(); ++j)
                    if (take[j] < m.demand[j] && holds(sum + m.lengths[j], k + 1))
                        return; // not maximal
                m.patterns.push_back({bar, take});
                return;
            }
            // For the same reason the loop may stop at the first count that does not hold.
            for (Count c = 0; c <= m.demand[i] && holds(sum + c * m.lengths[i], k + c); ++c) {
                take[i] = c;
                walk(i + 1, sum + c * m.lengths[i], k + c);
            }
            take[i] = 0;
        };
        walk(0, 0, 0);
    }
    return m;
}

// glpsol's optimum of the model: bars with one stock length, else millimetres of material.
std::optional<Count> glpsolOptimum(const CutOrder& order, const std::string& name)
{
    const Model m = patternModel(order);
    // The unit chosen here must agree with the plan's objective, because compare sets the two
    // figures side by side.
    const bool byBars =
        m.patterns.empty() || std::all_of(m.patterns.begin(), m.patterns.end(), [&](const auto& p) {
            return p.first == m.patterns.front().first;
        });
    const auto dir = std::filesystem::temp_directory_path() / "agirlik_cut_plan_glpk";
    std::filesystem::create_directories(dir);
    const auto model = dir / (name + ".mod");
    const auto output = dir / (name + ".out");
    {
        // The inner block closes the stream, so the whole model is on disk before glpsol opens it.
        std::ofstream out(model);
        out << "set P; set I;\nparam a{P, I} default 0; param d{I}; param c{P};\n"
               "var x{P} integer >= 0;\nminimize cost: sum{p in P} c[p] * x[p];\n"
               "s.t. demand{i in I}: sum{p in P} a[p, i] * x[p] >= d[i];\nsolve;\n"
               "printf \"OPTIMUM %d\\n\", sum{p in P} c[p] * x[p];\ndata;\nset P :=";
        for (std::size_t p = 0; p < m.patterns.size(); ++p)
            out << ' ' << p + 1;
        out << ";\nset I :=";
        for (std::size_t i = 0; i < m.lengths.size(); ++i)
            out << ' ' << i + 1;
        out << ";\nparam d :=";
        for (std::size_t i = 0; i < m.lengths.size(); ++i)
            out << ' ' << i + 1 << ' ' << m.demand[i];
        out << ";\nparam c :=";
        // Whole millimetres keep the costs small. The division is exact for stock of whole
        // millimetres, as the orders generated below have.
        for (std::size_t p = 0; p < m.patterns.size(); ++p)
            out << ' ' << p + 1 << ' ' << (byBars ? 1 : m.patterns[p].first / kPerMillimetre);
        out << ";\nparam a :=";
        for (std::size_t p = 0; p < m.patterns.size(); ++p)
            for (std::size_t i = 0; i < m.lengths.size(); ++i)
                if (m.patterns[p].second[i] > 0)
                    out << ' ' << p + 1 << ' ' << i + 1 << ' ' << m.patterns[p].second[i];
        out << ";\nend;\n";
    }
    const std::string command =
        "glpsol --math '" + model.string() + "' > '" + output.string() + "' 2>&1";
    if (std::system(command.c_str()) != 0)
        return std::nullopt;
    std::ifstream in(output);
    std::string line;
    // Only a line that starts with the model's own printf text counts, and 8 is the length of that
    // prefix: "OPTIMUM 4" gives 4.
    while (std::getline(in, line))
        if (line.rfind("OPTIMUM ", 0) == 0)
            return std::stoll(line.substr(8));
    return std::nullopt;
}

class CutPlanGlpk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so a machine without glpsol reports
        // skipped tests and not failed ones.
        if (std::system("glpsol --version > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "glpsol (Debian's glpk-utils) is not installed";
    }

    static void compare(const CutOrder& order, const std::string& name)
    {
        SCOPED_TRACE(name);
        const std::optional<Count> optimum = glpsolOptimum(order, name);
        // A failed ASSERT leaves only this function, so the loop over seeds below goes on with its
        // next order.
        ASSERT_TRUE(optimum) << "glpsol gave no optimum";
        const CutResult result = planCuts(order);
        ASSERT_TRUE(std::holds_alternative<CutPlan>(result));
        const CutPlan& plan = std::get<CutPlan>(result);
        // Material is planned in hundredths of a millimetre but modelled in millimetres, so only
        // that objective is scaled down.
        const Count value =
            plan.objective == Objective::Bars ? plan.value : plan.value / kPerMillimetre;
        EXPECT_EQ(value, *optimum);
    }
};

TEST_F(CutPlanGlpk, the_desks_order_takes_as_many_bars_as_glpsol_finds)
{
    CutOrder order;
    order.stock = {{mm(4000), std::nullopt}};
    order.kerf = 255;
    order.pieces = {{mm(350), 14}, {mm(1200), 6}, {mm(85), 30}};
    compare(order, "desk");
}

TEST_F(CutPlanGlpk, the_large_order_takes_as_many_bars_as_glpsol_finds)
{
    compare(orders::largeOrder().order, "large");
}

// Small orders of a few lengths, so that every maximal pattern can be written out.
TEST_F(CutPlanGlpk, small_generated_orders_take_as_many_bars_as_glpsol_finds)
{
    // Even seeds have a kerf, and seeds 3 and 7 a trim without one. Seeds 6 to 8 add a second,
    // shorter stock length, so they compare material and the others bars.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        orders::Draw draw(seed);
        CutOrder order;
        order.kerf = seed % 2 == 0 ? mm(3) : 0;
        order.trim = seed % 4 == 3 ? mm(10) : 0;
        order.stock = {{mm(draw.between(15, 30) * 100), std::nullopt}};
        if (seed > 5)
            order.stock.push_back({mm(draw.between(10, 14) * 100), std::nullopt});
        // A length may be drawn twice, which patternModel merges into one row.
        for (int l = 0; l < 6; ++l)
            order.pieces.push_back({mm(draw.between(150, 900)), draw.between(1, 12)});
        compare(order, "small_" + std::to_string(seed));
    }
}

} // namespace
} // namespace agirlik::cut
