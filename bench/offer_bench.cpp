// The printed offer's PDF: a 1,000-line offer written to a file (laid out, painted page by
// page, fonts embedded), against a one-line offer written the same way in the same run; and
// the offer's texts made by the core (rows, totals with KDV, the words) for 1,000 lines.
// Run: build/bench/offer_bench

#include "application.h"
#include "offer_document.h"
#include "window_bench_main.h"
#include "worked_examples.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace agirlik {
namespace {

const LocalTime kNow{2027, 1, 2, 19, 22, 5};

// Lines of examples A, B and D in turn.
std::vector<Calculation> lines(std::size_t count)
{
    const Calculation cycle[] = {examples::calculation("A"), examples::calculation("B"),
                                 examples::calculation("D")};
    std::vector<Calculation> made;
    for (std::size_t i = 0; i < count; ++i)
        made.push_back(cycle[i % 3]);
    return made;
}

OfferTerms terms()
{
    return std::get<OfferTerms>(readOfferTerms({.customer = "Işık Döküm Ticaret Ltd. Şti."}));
}

void BM_offerPdf(benchmark::State& state)
{
    const Offer offer = makeOffer(lines(static_cast<std::size_t>(state.range(0))), terms(), kNow);
    QTemporaryDir dir;
    const QString path = dir.filePath("teklif.pdf");
    for (auto _ : state)
        if (writeOfferPdf(offer, path))
            state.SkipWithError("the PDF could not be written");
    state.counters["pages"] = offerPageCount(offer);
}
BENCHMARK(BM_offerPdf)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_makeOffer(benchmark::State& state)
{
    const std::vector<Calculation> made = lines(static_cast<std::size_t>(state.range(0)));
    const OfferTerms given = terms();
    for (auto _ : state)
        benchmark::DoNotOptimize(makeOffer(made, given, kNow));
}
BENCHMARK(BM_makeOffer)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace agirlik

int main(int argc, char* argv[])
{
    return agirlik::runWindowBenchmarks(
        argc, argv,
        {{"the PDF of a 1,000-line offer", "BM_offerPdf/1000", "BM_offerPdf/1"},
         {"the core's offer of 1,000 lines", "BM_makeOffer/1000", "BM_makeOffer/1"}});
}
