// SPDX-License-Identifier: MIT
// The main of every benchmark program: runs the benchmarks it registers,
// on Qt's offscreen platform, then prints their times as ratios against
// their families' baselines (see RatioReporter.h). Absolute times on a
// shared machine mean little; ratios from the same run travel better.
//
// Exit status: 0 when every benchmark ran, 1 for an unknown option or a
// benchmark that reported an error. No time is ever judged.
#include "support/RatioReporter.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <iostream>
#include <unistd.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Colours only on a terminal, so logs of CTest stay plain text.
    const auto options = isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                               : benchmark::ConsoleReporter::OO_Tabular;
    RatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(std::cout);
    benchmark::Shutdown();
    return reporter.errors() > 0 ? 1 : 0;
}
