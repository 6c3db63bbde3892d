// SPDX-License-Identifier: MIT
// A signal becomes an event of the loop: the program is not killed by it
// at once, says it in one line, ends its loop, and only then ends by the
// same signal. A second one ends it at once. Each case runs in a process
// of its own (a death test), since the last thing it does is die.
#include "CaseNames.h"
#include "ProgramObjects.h"
#include "startup/EndSignals.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

namespace {
using casenames::PrintTo;

struct Caught
{
    const char *name;
    int signal;
    const char *line; // the end of its line on standard error, as a regex
};

class EndSignalsCase : public ::testing::TestWithParam<Caught>
{
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// When the signal comes: once the program has its handler, or before, while
// its start already processes events (the play-back's does).
enum class Comes { WithTheHandler, BeforeTheHandler };

// The program's loop with EndSignals, as main() has it: `onSignal` ends the
// loop; what the test says after the loop shows that it went on after the
// signal.
void runLoop(int signal, const std::function<void(int)> &onSignal, Comes comes = Comes::WithTheHandler)
{
    ProgramObjects<QCoreApplication> program;
    app::EndSignals endSignals(program.messages);
    if (comes == Comes::BeforeTheHandler) {
        std::raise(signal);
        QCoreApplication::processEvents();
    }
    endSignals.setHandler(onSignal);
    if (comes == Comes::WithTheHandler)
        std::raise(signal);
    // Only reached when the signal is lost: the test fails instead of
    // hanging.
    QTimer::singleShot(std::chrono::seconds(30), [] {
        std::fprintf(stderr, "the signal did not end the loop\n");
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    std::fprintf(stderr, "the loop ended\n");
    endSignals.finishBySignal();
    std::fprintf(stderr, "finishBySignal() returned\n");
}

} // namespace

TEST_P(EndSignalsCase, IsSaidEndsTheLoopAndThenEndsTheProgramByItself)
{
    const Caught caught = GetParam();
    EXPECT_EXIT(runLoop(caught.signal, [](int) { QCoreApplication::exit(0); }),
                ::testing::KilledBySignal(caught.signal),
                std::string("^test: ended by ") + caught.line + "\nthe loop ended\n$");
}

TEST_P(EndSignalsCase, BeforeTheProgramHasItsHandlerItWaitsForIt)
{
    const Caught caught = GetParam();
    EXPECT_EXIT(runLoop(caught.signal, [](int) { QCoreApplication::exit(0); }, Comes::BeforeTheHandler),
                ::testing::KilledBySignal(caught.signal),
                std::string("^test: ended by ") + caught.line + "\nthe loop ended\n$");
}

TEST_P(EndSignalsCase, ASecondSignalWhileItEndsEndsTheProgramAtOnce)
{
    const Caught caught = GetParam();
    // The end's work raises another signal: the program must not go on to
    // its loop's end and die by the first one.
    const int second = caught.signal == SIGTERM ? SIGINT : SIGTERM;
    EXPECT_EXIT(runLoop(caught.signal,
                        [second](int) {
                            std::raise(second);
                            QCoreApplication::exit(0);
                        }),
                ::testing::KilledBySignal(second), std::string("^test: ended by ") + caught.line + "\n$");
}

INSTANTIATE_TEST_SUITE_P(Cases, EndSignalsCase,
                         ::testing::Values(Caught{"CtrlC", SIGINT, "SIGINT \\(Ctrl\\+C\\)"},
                                           Caught{"Logout", SIGTERM, "SIGTERM \\(asked to end, as at logout\\)"},
                                           Caught{"ClosedTerminal", SIGHUP,
                                                  "SIGHUP \\(its terminal or session closed\\)"}),
                         casenames::byName);

TEST(EndSignals, WithoutASignalTheProgramGoesOnAndGetsTheDefaultActionsBack)
{
    ProgramObjects<QCoreApplication> program;
    {
        app::EndSignals endSignals(program.messages);
        struct sigaction taken{};
        sigaction(SIGTERM, nullptr, &taken);
        EXPECT_NE(taken.sa_handler, SIG_DFL) << "SIGTERM is not caught";
        endSignals.finishBySignal();
        EXPECT_EQ(app::EndSignals::received(), 0);
    }
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction after{};
        sigaction(signal, nullptr, &after);
        EXPECT_EQ(after.sa_handler, SIG_DFL) << "signal " << signal;
    }
}
