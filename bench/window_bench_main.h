#pragma once
// The main of a benchmark of the window, headless: the application set up as the program sets
// it up, the benchmarks run, and after their table each named one's time against its
// baseline's from the same run.
//   int main(int argc, char* argv[])
//   {
//       return agirlik::runWindowBenchmarks(
//           argc, argv, {{"F2 copying 1,000 lines", "BM_copyQuote/1000", "BM_copyFourPanels"}});
//   }

#include "application.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace agirlik {

// Keeps each benchmark's time per call as it is reported.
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

// A line printed after the table: what is measured, its benchmark and its baseline.
struct Ratio {
    const char* what;
    const char* of;
    const char* baseline;
};

inline int runWindowBenchmarks(int argc, char* argv[], std::initializer_list<Ratio> ratios)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication(app);
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    for (const Ratio& r : ratios) {
        const double a = collector.nanoseconds[r.of];
        const double b = collector.nanoseconds[r.baseline];
        if (a > 0 && b > 0)
            std::printf("%-46s %8.3f ms, %6.2f × its baseline\n", r.what, a / 1e6, a / b);
    }
    return 0;
}

} // namespace agirlik
