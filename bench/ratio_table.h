#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace Bench {

/// The benchmark `Name` should take at most `Limit` times as long as the benchmark `Yardstick`.
struct Target {
    std::string Name;
    double Limit;
    std::string Yardstick;
};

/// Ends the run with a Markdown table of each target's median time against its yardstick's.
class RatioTable : public benchmark::BenchmarkReporter {
public:
    /// The benchmarks named with this ending run on four times as many pixels.
    static constexpr const char* Large = " at 48 MP";

    explicit RatioTable(std::vector<Target> targets) : Targets(std::move(targets)) {}

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    /// Not a number if that benchmark has not run.
    double Milliseconds(const std::string& name) const;

    std::vector<Target> Targets;
    std::map<std::string, double> Medians;
};

} // namespace Bench
