// The printed offer's PDF: a 1,000-line offer written to a file (laid out, painted page by
// page, fonts embedded), against a one-line offer written the same way in the same run; and
// the offer's texts made by the core (rows, totals with KDV, the words) for 1,000 lines.
// Run: build/bench/offer_bench

#include "application.h"
#include "offer_document.h"
#include "worked_examples.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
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

// Keeps each benchmark's time per call, to print the ratios after the table.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nanoseconds;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            nanoseconds[run.benchmark_name()] =
                run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMillisecond   ? 1e6
                                             : run.time_unit == benchmark::kMicrosecond ? 1e3
                                                                                        : 1.0);
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace
} // namespace agirlik

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    agirlik::prepareApplication(app);
    benchmark::Initialize(&argc, argv);
    agirlik::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const auto ratio = [&](const char* what, const char* of, const char* baseline) {
        const double a = collector.nanoseconds[of];
        const double b = collector.nanoseconds[baseline];
        if (a > 0 && b > 0)
            std::printf("%-46s %8.3f ms, %6.2f × its baseline\n", what, a / 1e6, a / b);
    };
    ratio("the PDF of a 1,000-line offer", "BM_offerPdf/1000", "BM_offerPdf/1");
    ratio("the core's offer of 1,000 lines", "BM_makeOffer/1000", "BM_makeOffer/1");
    return 0;
}
