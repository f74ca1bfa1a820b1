/*
 * Collects the median of each benchmark as the library reports it, then prints all targets in one
 * table at the end, when the times of filter, yardstick and larger picture are all known.
 */
#include "bench/ratio_table.h"

#include <cmath>
#include <cstdio>

namespace Bench {

bool RatioTable::ReportContext(const Context& context)
{
    // The context goes to the error stream, which leaves standard output to the table.
    PrintBasicContext(&GetErrorStream(), context);
    return true;
}

void RatioTable::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // The function name lacks the suffixes for iterations and repetitions, so it equals the
        // registered name.
        if (run.aggregate_name == "median") {
            Medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
}

double RatioTable::Milliseconds(const std::string& name) const
{
    return Medians.contains(name) ? Medians.at(name) : NAN;
}

void RatioTable::Finalize()
{
    std::puts("| 4000 × 3000 | ms | Yardstick | ms | Ratio | Target | Per pixel at 48 MP |");
    std::puts("|---|--:|---|--:|--:|--:|--:|");
    for (const auto& [name, limit, yardstick] : Targets) {
        const double own = Milliseconds(name);
        const double ratio = own / Milliseconds(yardstick);
        // Leaves out targets that a filter on the command line has excluded. The last column
        // divides by 4 for the pixel count: 10 ms and 48 ms give 1.20.
        if (!std::isnan(own)) {
            std::printf("| %s | %.1f | %s | %.1f | %.2f%s | %g | %.2f |\n", name.c_str(), own,
                        yardstick.c_str(), Milliseconds(yardstick), ratio,
                        ratio > limit ? " (short)" : "", limit,
                        Milliseconds(name + Large) / 4 / own);
        }
    }
}

} // namespace Bench
