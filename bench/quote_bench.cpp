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
#include "window_fixture.h"
#include "worked_examples.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace agirlik {
namespace {

// A window with worked example A in panel 1, filled as the window tests fill it; each count
// typed makes another bar.
class Desk : public WindowControls {
public:
    Desk()
    {
        setWindow(m_window.get());
        fill("A");
    }

    // F3 in panel 1 with the count given.
    void add(int count)
    {
        box("adet1")->setText(QString::number(count));
        m_window->tuskontrol(keyCode(kAddToQuoteKey), 1);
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
        desk.fill(name);
        desk.window().tuskontrol(kKeyCodeF1, panelNumber(examples::example(name).shape));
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
