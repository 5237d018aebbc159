// The cutting plan over seeded suites, 20 orders each: the plan's bars against the bound it
// proves, how many meet it, the time per order (median and 95th percentile), and first-fit
// decreasing's bars beside them, the ratio a common cutting tool would give. Then the large
// order and 2,000 pieces of 50 lengths on 5 stock lengths with 50 shelf pieces.

#include "cut_orders.h"
#include "cut_plan.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace agirlik::cut;

// One line of the printed table. The amounts are sums over a suite's orders, so the ratios made
// from them weigh large orders more than small ones.
struct Row {
    std::string suite;
    int orders = 0;
    int atBound = 0;
    // This sum, the bound and the first-fit sum share one unit, named by the measure below. A
    // suite must therefore keep to one objective, or bars and metres would be added together.
    double plan = 0; // bars, or metres of material, summed over the orders
    double bound = 0;
    double ffd = 0;
    double median = 0; // seconds per order
    double p95 = 0;
    double worst = 0;
    const char* measure = "boy";
};

// A function-local static, so the rows outlive the benchmark runs that fill them and can be
// printed after the last one.
std::vector<Row>& rows()
{
    static std::vector<Row> all;
    return all;
}

// Bars stay a count; a material value is a length and becomes metres. With one 6,000 mm bar the
// kPerMillimetre factor cancels out and 6.0 is left.
double measureOf(const CutPlan& plan, Count value)
{
    return plan.objective == Objective::Bars
               ? static_cast<double>(value)
               : static_cast<double>(value) / (1000.0 * kPerMillimetre);
}

void runSuite(benchmark::State& state, const std::string& name,
              const std::function<orders::Generated(std::uint64_t)>& make, int count)
{
    // Registered with a single iteration: a second pass would add another row for the same suite.
    for (auto _ : state) {
        Row row;
        row.suite = name;
        std::vector<double> times;
        for (int seed = 1; seed <= count; ++seed) {
            const orders::Generated g = make(static_cast<std::uint64_t>(seed));
            // Only planCuts runs between the two clock readings; making the order and the
            // first-fit plan stay outside the time.
            const auto start = std::chrono::steady_clock::now();
            CutResult result = planCuts(g.order);
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(result);
            const auto* plan = std::get_if<CutPlan>(&result);
            const CutResult ffdResult = firstFitPlan(g.order);
            const auto* ffd = std::get_if<CutPlan>(&ffdResult);
            // Leaves before the row is stored, so a suite with a failed order is missing from the
            // table instead of showing partial sums.
            if (!plan || !ffd) {
                state.SkipWithError("an order of the suite gave no plan");
                return;
            }
            times.push_back(std::chrono::duration<double>(end - start).count());
            ++row.orders;
            row.atBound += plan->best() ? 1 : 0;
            row.plan += measureOf(*plan, plan->value);
            row.bound += measureOf(*plan, plan->bound);
            // Measured by the plan's objective, so that both sides of the ratio are in the same
            // unit.
            row.ffd += measureOf(*plan, ffd->value);
            if (plan->objective == Objective::Material)
                row.measure = "m";
        }
        // The three picks below read positions in ascending order and need at least one time, so a
        // suite's count must be 1 or more.
        std::sort(times.begin(), times.end());
        // The upper middle for an even number: of 20 times, index 10, the eleventh smallest.
        row.median = times[times.size() / 2];
        // Nearest rank, rounded up: 20 times give (1900 + 99) / 100 - 1 = 18, the nineteenth
        // smallest; a single time gives index 0.
        row.p95 = times[std::min(times.size() - 1, (times.size() * 95 + 99) / 100 - 1)];
        row.worst = times.back();
        state.counters["at_bound"] = row.atBound;
        state.counters["orders"] = row.orders;
        state.counters["plan_over_bound"] = row.plan / row.bound;
        state.counters["ffd_over_plan"] = row.ffd / row.plan;
        state.counters["median_ms"] = row.median * 1000;
        state.counters["p95_ms"] = row.p95 * 1000;
        rows().push_back(row);
    }
}

void registerAll()
{
    struct Suite {
        std::string name;
        std::function<orders::Generated(std::uint64_t)> make;
        int count;
    };
    std::vector<Suite> suites;
    // The lambdas capture the size by value, since the loop variable is gone when the benchmarks
    // run.
    for (const int n : {120, 250, 500, 1000})
        suites.push_back({"uniform_" + std::to_string(n),
                          [n](std::uint64_t s) { return orders::uniform(s, n); }, 20});
    for (const int n : {60, 120, 249, 501})
        suites.push_back({"triplets_" + std::to_string(n),
                          [n](std::uint64_t s) { return orders::triplets(s, n); }, 20});
    for (const int bars : {20, 40})
        suites.push_back({"cut_bars_" + std::to_string(bars),
                          [bars](std::uint64_t s) { return orders::cutBars(s, bars); }, 20});
    for (const int n : {200, 1000})
        suites.push_back({"narrow_" + std::to_string(n),
                          [n](std::uint64_t s) { return orders::narrow(s, n); }, 20});
    suites.push_back(
        {"mixed_20x200", [](std::uint64_t s) { return orders::mixed(s, 20, 200, 3, 10); }, 20});
    // This order ignores the seed, so one run is enough; its median, 95th percentile and worst are
    // the same time.
    suites.push_back({"large_order", [](std::uint64_t) { return orders::largeOrder(); }, 1});
    suites.push_back({"many_lengths_50x2000",
                      [](std::uint64_t s) { return orders::mixed(s, 50, 2000, 5, 50); }, 20});
    // Each registered lambda holds its own copy of the suite, because the vector is destroyed when
    // this function returns, before any benchmark runs.
    for (const Suite& suite : suites) {
        benchmark::RegisterBenchmark(("cut_plan/" + suite.name).c_str(),
                                     [suite](benchmark::State& state) {
                                         runSuite(state, suite.name, suite.make, suite.count);
                                     })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

// Lists the suites that ran to their end, in the order they ran; a filter on the command line
// shortens the table.
void printTable()
{
    std::printf("\n%-22s %6s %9s %12s %12s %12s %9s %10s %10s %10s\n", "suite", "orders",
                "at bound", "plan", "bound", "ffd", "ffd/plan", "median ms", "p95 ms", "worst ms");
    for (const Row& r : rows())
        std::printf("%-22s %6d %9d %10.1f %s %10.1f %s %10.1f %s %9.4f %10.1f %10.1f %10.1f\n",
                    r.suite.c_str(), r.orders, r.atBound, r.plan, r.measure, r.bound, r.measure,
                    r.ffd, r.measure, r.ffd / r.plan, r.median * 1000, r.p95 * 1000,
                    r.worst * 1000);
}

} // namespace

int main(int argc, char** argv)
{
    // Registration has to come before the run, and the table after it, when the rows are filled.
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printTable();
    return 0;
}
