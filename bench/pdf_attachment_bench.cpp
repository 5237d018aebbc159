// The quote's file attached to the offer's PDF (read, the file added, written whole beside
// it and put in its place), for a 1-page and a 20-page offer, against writing that offer's PDF
// in the same run; and the file read back from the 20-page one.
// Run: build/bench/pdf_attachment_bench

#include "offer_document.h"
#include "pdf_attachment.h"
#include "window_bench_main.h"
#include "worked_examples.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace agirlik {
namespace {

const LocalTime kNow{2027, 1, 2, 19, 22, 5};

// An offer of lines of examples A, B and D in turn, just long enough for its pages.
Offer offerOfPages(int pages)
{
    const Calculation cycle[] = {examples::calculation("A"), examples::calculation("B"),
                                 examples::calculation("D")};
    const OfferTerms terms =
        std::get<OfferTerms>(readOfferTerms({.customer = "Işık Döküm Ticaret Ltd. Şti."}));
    std::vector<Calculation> lines;
    for (;;) {
        lines.push_back(cycle[lines.size() % 3]);
        Offer offer = makeOffer(lines, terms, kNow);
        if (offerPageCount(offer) >= pages)
            return offer;
    }
}

// A file the size of a quote's of that many lines.
PdfAttachment quoteFile(std::size_t lines)
{
    PdfAttachment file{"teklif.xml", "application/xml", "<?xml version=\"1.0\"?>\n<teklif>\n",
                       PdfAttachmentRelation::Data};
    for (std::size_t i = 0; i < lines; ++i)
        file.content += "  <satır şekil=\"Yuvarlak\" çap=\"20\" malzeme=\"1.2080\" uzunluk=\"1250\""
                        " birim=\"mm\" adet=\"14\" testere=\"3\" fiyat=\"85,50\"/>\n";
    file.content += "</teklif>\n";
    return file;
}

void BM_writeOfferPdf(benchmark::State& state)
{
    const Offer offer = offerOfPages(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath("teklif.pdf");
    for (auto _ : state)
        if (writeOfferPdf(offer, path))
            state.SkipWithError("the PDF could not be written");
    state.counters["lines"] = static_cast<double>(offer.rows.size());
}
BENCHMARK(BM_writeOfferPdf)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_attachToPdf(benchmark::State& state)
{
    const Offer offer = offerOfPages(static_cast<int>(state.range(0)));
    const PdfAttachment file = quoteFile(offer.rows.size());
    QTemporaryDir dir;
    const QString path = dir.filePath("teklif.pdf");
    if (writeOfferPdf(offer, path))
        state.SkipWithError("the PDF could not be written");
    // Each round replaces the file the round before attached.
    for (auto _ : state)
        if (attachToPdf(path.toStdString(), file).outcome != PdfOutcome::done)
            state.SkipWithError("the file could not be attached");
    state.counters["lines"] = static_cast<double>(offer.rows.size());
}
BENCHMARK(BM_attachToPdf)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_readPdfAttachment(benchmark::State& state)
{
    const Offer offer = offerOfPages(20);
    const PdfAttachment file = quoteFile(offer.rows.size());
    QTemporaryDir dir;
    const QString path = dir.filePath("teklif.pdf");
    if (writeOfferPdf(offer, path) ||
        attachToPdf(path.toStdString(), file).outcome != PdfOutcome::done)
        state.SkipWithError("the PDF could not be made");
    for (auto _ : state)
        benchmark::DoNotOptimize(readPdfAttachment(path.toStdString(), file.name));
}
BENCHMARK(BM_readPdfAttachment)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace agirlik

int main(int argc, char* argv[])
{
    return agirlik::runWindowBenchmarks(
        argc, argv,
        {{"attaching to a 1-page offer's PDF", "BM_attachToPdf/1", "BM_writeOfferPdf/1"},
         {"attaching to a 20-page offer's PDF", "BM_attachToPdf/20", "BM_writeOfferPdf/20"},
         {"reading it back from the 20-page one", "BM_readPdfAttachment", "BM_writeOfferPdf/20"}});
}
