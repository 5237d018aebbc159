// Speed of the calculation core: one whole panel calculation, reading and writing one number
// text, and the quote of the four worked examples (the most the quote key copies).
// Run: build/bench/core_bench

#include "hesapla.h"
#include "number_text.h"
#include "quote.h"
#include "worked_examples.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <new>
#include <vector>

// Counts heap allocations, so that each benchmark can report how many one call makes.
// (GCC takes the replaced operators' malloc and free for a mismatch once inlined.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static long g_allocations = 0;

void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace agirlik {
namespace {

void reportAllocations(benchmark::State& state, long before)
{
    state.counters["allocs/call"] =
        static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
}

// The worked examples, by the benchmarks' argument.
constexpr std::array<const char*, 4> kExamples{"A", "B", "C", "D"};

void BM_hesapla(benchmark::State& state)
{
    const examples::WorkedExample& e = examples::example(kExamples[state.range(0)]);
    const long before = g_allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(hesapla(e.shape, e.texts));
    reportAllocations(state, before);
}
BENCHMARK(BM_hesapla)->DenseRange(0, 3)->ArgName("example");

void BM_readNumber(benchmark::State& state)
{
    const std::string_view text = "39.250,243";
    const long before = g_allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(readNumber(text));
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_readNumber);

// A short text, and one longer than std::string keeps inline: that one allocates once, which
// also shows that the count works.
const double kWritten[] = {39250.24335, 123456789012345.6};

void BM_writeNumber(benchmark::State& state)
{
    double value = kWritten[state.range(0)];
    const long before = g_allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(writeNumber(value, 3));
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_writeNumber)->Arg(0)->Arg(1)->ArgName("long");

void BM_makeQuote(benchmark::State& state)
{
    std::vector<Calculation> calculations;
    for (const char* name : kExamples) {
        const examples::WorkedExample& e = examples::example(name);
        calculations.push_back({e.shape, e.texts, *hesapla(e.shape, e.texts).results});
    }
    const long before = g_allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(makeQuote(calculations));
    reportAllocations(state, before);
}
BENCHMARK(BM_makeQuote);

} // namespace
} // namespace agirlik

BENCHMARK_MAIN();
