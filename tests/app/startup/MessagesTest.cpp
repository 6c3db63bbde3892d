// SPDX-License-Identifier: MIT
// Messages said on several threads at once: Qt calls the message handler
// on whichever thread logs, so every report must arrive whole and once,
// and a sink that was replaced must hear nothing more.
#include "app/startup/Messages.h"
#include "display/core/DisplayError.h"
#include "support/CaseNames.h"

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {
using casenames::PrintTo;

// Qt's notes about its platform plugins, which Messages keeps while it
// takes the game's reports.
Q_LOGGING_CATEGORY(lcPlatformNote, "qt.qpa.hopseltest")

constexpr int Threads = 8;
constexpr int LinesEach = 400;

// Long enough that two reports written over each other would show.
std::string report(int thread, int line)
{
    return "thread " + std::to_string(thread) + " report " + std::to_string(line) + " "
           + std::string(60, static_cast<char>('a' + thread));
}

void say(const std::string &text)
{
    qCWarning(lcPlatformNote) << "a note between two reports";
    qCWarning(display::lcFailure).noquote() << QString::fromStdString(text);
}

// Every thread says its reports, all of them starting at once.
void sayOnAllThreads()
{
    std::latch start(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([t, &start] {
            start.arrive_and_wait();
            for (int n = 0; n < LinesEach; ++n)
                say(report(t, n));
        });
    for (std::thread &thread : threads)
        thread.join();
}

std::vector<std::string> everyReport(const std::string &prefix)
{
    std::vector<std::string> all;
    for (int t = 0; t < Threads; ++t)
        for (int n = 0; n < LinesEach; ++n)
            all.push_back(prefix + report(t, n));
    std::sort(all.begin(), all.end());
    return all;
}

std::vector<std::string> sortedLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

class MessagesFromThreads : public ::testing::Test
{
protected:
    // Qt's own notes stay quiet, so what the test reads is the reports alone.
    void SetUp() override { qunsetenv("HOPSEL_QT_MESSAGES"); }
};

struct Destination
{
    const char *name;
    bool toSink;
};

class MessagesFromThreadsTo : public MessagesFromThreads,
                              public ::testing::WithParamInterface<Destination>
{
};

} // namespace

TEST_P(MessagesFromThreadsTo, EveryReportArrivesWholeAndOnce)
{
    // The sink keeps no lock of its own: Messages calls it one report at a
    // time.
    std::vector<std::string> heard;
    testing::internal::CaptureStderr();
    {
        app::Messages messages("test: ");
        if (GetParam().toSink)
            messages.setSink([&heard](const std::string &line) { heard.push_back("test: " + line); });
        sayOnAllThreads();
        messages.setSink({});
    }
    const std::string said = testing::internal::GetCapturedStderr();

    std::sort(heard.begin(), heard.end());
    const std::vector<std::string> arrived = GetParam().toSink ? heard : sortedLines(said);
    EXPECT_TRUE(arrived == everyReport("test: "))
        << arrived.size() << " lines arrived of " << Threads * LinesEach;
    if (GetParam().toSink) {
        EXPECT_EQ(said, "") << "a report went past the sink";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MessagesFromThreadsTo,
                         ::testing::Values(Destination{"ToTheSink", true},
                                           Destination{"ToStandardError", false}),
                         casenames::byName);

TEST_F(MessagesFromThreads, ASinkThatWasReplacedHearsNothingMore)
{
    std::atomic<int> first = 0;
    std::atomic<int> second = 0;
    std::atomic<bool> replaced = false;
    std::atomic<int> sent = 0;
    {
        app::Messages messages("test: ");
        messages.setSink([&first](const std::string &) { ++first; });
        // Each thread reports until the sink has been replaced, and then a
        // few more times, so reports are on their way as it changes.
        std::vector<std::thread> threads;
        for (int t = 0; t < Threads; ++t)
            threads.emplace_back([t, &replaced, &sent] {
                int n = 0;
                while (!replaced)
                    say(report(t, n++));
                for (int more = 0; more < 50; ++more)
                    say(report(t, n++));
                sent += n;
            });
        while (first == 0)
            std::this_thread::yield();
        messages.setSink([&second](const std::string &) { ++second; });
        const int heardByFirst = first;
        replaced = true;
        for (std::thread &thread : threads)
            thread.join();
        messages.setSink({});

        EXPECT_EQ(first, heardByFirst) << "the replaced sink was called after setSink() returned";
    }
    EXPECT_GE(second, Threads * 50);
    EXPECT_EQ(first + second, sent) << "reports were lost while the sink changed";
}
