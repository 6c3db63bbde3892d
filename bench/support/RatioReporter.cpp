// SPDX-License-Identifier: MIT
#include "support/RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>

namespace {

// Errors are reported through a member whose name changed between Google
// Benchmark versions; look for either.
template <typename R>
bool failed(const R &run)
{
    // Chosen at compile time: when the run type has error_occurred, that flag decides; otherwise a
    // nonzero skipped counts as a failure.
    if constexpr (requires { run.error_occurred; })
        return run.error_occurred;
    else
        return run.skipped != 0;
}

} // namespace

RatioReporter::RatioReporter(OutputOptions options)
    : benchmark::ConsoleReporter(options)
{
}

// Prints every run through the console reporter first, then keeps only iteration runs, not
// aggregates such as means or medians. A failed run is counted in m_errors and keeps no time.
void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        if (run.run_type != Run::RT_Iteration)
            continue;
        if (failed(run)) {
            ++m_errors;
            continue;
        }
        const std::string name = run.benchmark_name();
        // The first run of a name fixes its place in m_order and, if it is a baseline, registers
        // it once; repetitions only add times.
        if (!m_seconds.contains(name)) {
            m_order.push_back(name);
            Baseline baseline;
            if (parseBaseline(name, baseline))
                m_baselines.push_back(baseline);
        }
        // Stored as seconds per iteration: the adjusted real time, in the run's unit, divided by
        // that unit's multiplier.
        m_seconds[name].push_back(run.GetAdjustedRealTime()
                                  / benchmark::GetTimeUnitMultiplier(run.time_unit));
    }
}

// Accepts a marker only where it is followed by the end of the name or a '/'. For example,
// "BM_Sprite_Baseline/34" gives family "BM_Sprite" and args "/34", while "BM_X_Baselines" does not
// match there.
bool RatioReporter::parseBaseline(const std::string &name, Baseline &baseline)
{
    for (const std::string marker : {"_Baseline", "/baseline"}) {
        std::size_t at = name.find(marker);
        while (at != std::string::npos) {
            const std::size_t end = at + marker.size();
            if (end == name.size() || name[end] == '/') {
                baseline = {name, name.substr(0, at), name.substr(end)};
                return true;
            }
            at = name.find(marker, at + 1);
        }
    }
    return false;
}

const RatioReporter::Baseline *RatioReporter::baselineOf(const std::string &name) const
{
    const Baseline *best = nullptr;
    // Among the baselines whose family starts the name and whose args end it, takes the longest
    // family, then the longest args. A baseline matches itself, so its own ratio is 1.
    for (const Baseline &candidate : m_baselines) {
        if (!name.starts_with(candidate.family) || !name.ends_with(candidate.args))
            continue;
        // "BM_Ab" is not of the family "BM_A".
        const std::size_t after = candidate.family.size();
        if (after < name.size() && name[after] != '_' && name[after] != '/')
            continue;
        if (!best || candidate.family.size() > best->family.size()
            || (candidate.family.size() == best->family.size()
                && candidate.args.size() > best->args.size()))
            best = &candidate;
    }
    return best;
}

double RatioReporter::seconds(const std::string &name) const
{
    // Median of the kept times: 1, 3, 2 sorts to 1, 2, 3 and gives 2; with four times, the mean of
    // the middle two. at() throws for a name never recorded.
    std::vector<double> times = m_seconds.at(name);
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

bool RatioReporter::printRatios(std::ostream &out) const
{
    if (m_order.empty())
        return false;
    // Every name is padded to the longest one, so the ratios line up in one column.
    std::size_t width = 0;
    for (const std::string &name : m_order)
        width = std::max(width, name.size());

    out << "\nTime as a ratio of the family's baseline, same run (lower is faster):\n";
    for (const std::string &name : m_order) {
        out << "  " << std::left << std::setw(static_cast<int>(width)) << name << "  ";
        const Baseline *baseline = baselineOf(name);
        // A baseline whose median is zero or less gets a message instead of a division.
        const double base = baseline ? seconds(baseline->name) : 0.0;
        if (!baseline)
            out << "no baseline\n";
        else if (base <= 0.0)
            out << "baseline took no measurable time\n";
        else
            // Three significant digits, so a ratio far below 1 still shows.
            out << std::right << std::defaultfloat << std::setprecision(3) << std::setw(9)
                << seconds(name) / base << " x " << baseline->name << '\n';
    }
    return true;
}
