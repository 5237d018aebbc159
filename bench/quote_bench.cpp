// The quote of many lines at the desk, in the real window (headless): F3 adding a line to a
// quote of 1 and of 1,000 lines, and F2 copying a quote of 1,000 lines (text and table to the
// clipboard, the sign, the announcement). Each is printed against its baseline from the same
// run: F3 on a quote of one line, and F2 copying the four panels as it did before there was a
// quote of many lines.
// Run: build/bench/quote_bench

#include "application.h"
#include "form1.h"
#include "keys.h"
#include "window_bench_main.h"
#include "worked_examples.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace agirlik {
namespace {

// A window with worked example A in panel 1; each count typed makes another bar.
class Desk {
public:
    Desk()
    {
        const examples::WorkedExample& a = examples::example("A");
        box("d1")->setText(QString::fromStdString(a.texts.size));
        box("miktar1")->setText(QString::fromStdString(a.texts.length));
        box("fiyat1")->setText(QString::fromStdString(a.texts.price));
    }
    QLineEdit* box(const char* name) { return m_window->findChild<QLineEdit*>(name); }

    // F3 in panel 1 with the count given.
    void add(int count)
    {
        box("adet1")->setText(QString::number(count));
        m_window->tuskontrol(kKeyCodeAddToQuote, 1);
    }
    void addLines(int lines)
    {
        for (int i = 1; i <= lines; ++i)
            add(i);
    }
    Form1& window() { return *m_window; }

private:
    std::unique_ptr<Form1> m_window = std::make_unique<Form1>();
};

void BM_addLine(benchmark::State& state)
{
    Desk desk;
    desk.addLines(static_cast<int>(state.range(0)));
    int count = 1'000'000;
    for (auto _ : state)
        desk.add(++count);
    state.counters["lines at the end"] = static_cast<double>(desk.window().quote().size());
}
// A fixed number of adds, so the quote of 1,000 lines ends with 1,200 at most.
BENCHMARK(BM_addLine)->Arg(1)->Arg(1000)->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_copyQuote(benchmark::State& state)
{
    Desk desk;
    desk.addLines(static_cast<int>(state.range(0)));
    for (auto _ : state)
        desk.window().copyQuote();
}
BENCHMARK(BM_copyQuote)->Arg(1000)->Unit(benchmark::kMillisecond);

// The baseline: F2 with no quote of many lines, the four panels calculated.
void BM_copyFourPanels(benchmark::State& state)
{
    Desk desk;
    for (const char* name : {"A", "D", "E", "B"}) {
        const examples::WorkedExample& e = examples::example(name);
        const int panel = panelNumber(e.shape);
        const auto set = [&](const char* head, const std::string& text) {
            if (auto* box = desk.window().findChild<QLineEdit*>(head + QString::number(panel)))
                box->setText(QString::fromStdString(text));
        };
        set("d", e.texts.size);
        set("miktar", e.texts.length);
        set("fiyat", e.texts.price);
        set("adet", e.texts.count);
        if (panel == 4)
            desk.box("d5")->setText(QString::fromStdString(e.texts.thickness));
        for (const char* list : {"stok", "birim", "testere"}) {
            auto* l = desk.window().findChild<QComboBox*>(list + QString::number(panel));
            l->setCurrentIndex(list[0] == 's'   ? e.texts.material
                               : list[0] == 'b' ? e.texts.unit
                                                : e.texts.blade);
        }
        desk.window().tuskontrol(kKeyCodeF1, panel);
    }
    for (auto _ : state)
        desk.window().copyQuote();
}
BENCHMARK(BM_copyFourPanels)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace agirlik

int main(int argc, char* argv[])
{
    return agirlik::runWindowBenchmarks(
        argc, argv,
        {{"F3 on a quote of 1,000 lines", "BM_addLine/1000/iterations:200",
          "BM_addLine/1/iterations:200"},
         {"F2 copying 1,000 lines", "BM_copyQuote/1000", "BM_copyFourPanels"}});
}
