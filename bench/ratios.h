#pragma once

// What every benchmark program of the project does around its benchmarks: runs the registered
// ones with the usual table, keeps each one's time, and then prints the ratios that matter, each
// against a peer measured in the same run (absolute figures depend on the machine). Nothing here
// passes or fails.

#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace bench {

// Prints the usual table and keeps each benchmark's time: the median where repetitions were
// asked for, the last run otherwise.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0) {
                continue;
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median) {
                const double seconds =
                    run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                auto& [kept, isMedian] = seconds_[run.run_name.str()];
                if (median || !isMedian) {
                    kept = seconds;
                    isMedian = median;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of one run of `name` in seconds, or 0 when it was not measured.
    double Seconds(const std::string& name) const {
        const auto found = seconds_.find(name);
        return found == seconds_.end() ? 0 : found->second.first;
    }

private:
    std::map<std::string, std::pair<double, bool>> seconds_;
};

// The body of a benchmark program's main once its benchmarks are registered: Google Benchmark's
// own options, the run, then `printRatios` with what was measured.
inline int RunAndPrintRatios(int argc, char** argv,
                             const std::function<void(const CollectingReporter&)>& printRatios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    CollectingReporter reporter(isatty(STDOUT_FILENO) != 0
                                    ? benchmark::ConsoleReporter::OO_ColorTabular
                                    : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
