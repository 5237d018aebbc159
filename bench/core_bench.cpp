// Speed of the calculation core: one whole panel calculation, and reading and writing one
// number text. Run: build/bench/core_bench

#include "hesapla.h"
#include "number_text.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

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

struct Example {
    Shape shape;
    PanelInputs inputs;
};

PanelInputs inputs(UnitIndex unit, std::string_view size, std::string_view thickness,
                   std::string_view length, std::string_view count, std::string_view price,
                   bool flat = false)
{
    PanelInputs in;
    in.unit = unit;
    (flat ? in.width : in.size) = size;
    in.thickness = thickness;
    in.length = length;
    in.count = count;
    in.price = price;
    return in;
}

const Example kExamples[] = {
    {Shape::Round, inputs(0, "10", "", "1000", "1", "1000")},
    {Shape::Flat, inputs(2, "50", "10", "2,5", "2", "12,5", true)},
    {Shape::Round, inputs(3, "20", "", "2", "1", "")},
    {Shape::Square, inputs(2, "100", "", "250", "2", "1,5")},
};

void BM_hesapla(benchmark::State& state)
{
    const Example& e = kExamples[state.range(0)];
    const long before = g_allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(hesapla(e.shape, e.inputs));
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

} // namespace
} // namespace agirlik

BENCHMARK_MAIN();
