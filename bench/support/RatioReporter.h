// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

// The console report of Google Benchmark, plus each benchmark's time as a
// ratio against the baseline of its family measured in the same run.
//
// RatioMain hands one of these to RunSpecifiedBenchmarks(); it shows every
// run as the console reporter does and keeps the time per iteration of
// each. printRatios() then writes one line per benchmark. A baseline is a
// benchmark named "<family>_Baseline" or "<family>/baseline", optionally
// followed by argument parts ("/34"); a benchmark belongs to the family
// with the longest name that starts its own up to a '_' or '/', and when that family has
// several baselines, to the one whose argument parts end its name. With
// repetitions, the median of a benchmark's runs counts.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    explicit RatioReporter(OutputOptions options);

    void ReportRuns(const std::vector<Run> &runs) override;

    // Writes the ratios; returns false when no benchmark ran.
    bool printRatios(std::ostream &out) const;

    // How many runs reported an error.
    int errors() const { return m_errors; }

private:
    struct Baseline
    {
        std::string name;
        std::string family; // the name before "_Baseline" or "/baseline"
        std::string args;   // what follows that ending, e.g. "/34"
    };

    static bool parseBaseline(const std::string &name, Baseline &baseline);
    const Baseline *baselineOf(const std::string &name) const;
    double seconds(const std::string &name) const;

    std::vector<std::string> m_order; // names in the order they ran
    std::map<std::string, std::vector<double>> m_seconds;
    int m_errors = 0;
    std::vector<Baseline> m_baselines;
};
