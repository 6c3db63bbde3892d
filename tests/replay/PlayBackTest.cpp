// SPDX-License-Identifier: MIT
// Reading a recording for play-back: the check before any window opens,
// the events as they are streamed while it plays, when each is due, and
// how many error lines a player is shown.
#include "ErrorLimit.h"
#include "PlayBackClock.h"
#include "RecordedEvents.h"
#include "RecordingCheck.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Checked
{
    replay::RecordingCheck check;
    std::string errors;
};

Checked check(const std::string &text)
{
    std::istringstream in(text);
    std::ostringstream err;
    const replay::RecordingCheck result = replay::checkRecording(in, err);
    return {result, err.str()};
}

TEST(RecordingCheck, RefusesLinesInTheWordsOfTheReplayAndLinesThatWriteFiles)
{
    const Checked c = check("# a comment\nkey menu 13\njump\ntick instant 0\nscreenshot play a.png\n"
                            "export pictures\nstate\n");
    EXPECT_EQ(c.errors, "error: line 3: unknown command 'jump'\n"
                        "error: line 4: tick: the number of events '0' is not a number from 1 to 115200\n"
                        "error: line 5: a recording writes no files; export and screenshot are for scripts\n"
                        "error: line 6: a recording writes no files; export and screenshot are for scripts\n");
    EXPECT_EQ(c.check.errors, 4);
    EXPECT_EQ(c.check.commands, 2);
    EXPECT_EQ(c.check.endLine, 7);
}

TEST(RecordingCheck, ShowsNoByteOfTheRecordingRaw)
{
    const Checked c = check("\x1b]0;title\x07\x1b[2J\nkey menu \xff\x9b\nkey \xe2\x80\xae" "31 unem\n");
    EXPECT_EQ(c.errors, "error: line 1: unknown command '\\x1b]0;title\\x07\\x1b[2J'\n"
                        "error: line 2: key: the key code '\\xff\\x9b' is not a number from 0 to 65535\n"
                        "error: line 3: key: no window named '\\xe2\\x80\\xae31' (menu or play)\n");
}

TEST(RecordingCheck, ReadsPastTheByteOrderMarkOfAnEditor)
{
    const Checked c = check("\xef\xbb\xbf# hopsel " HOPSEL_VERSION " recording\nkey menu 13\nstate\n");
    EXPECT_EQ(c.errors, "");
    EXPECT_EQ(c.check.commands, 2);
    EXPECT_EQ(c.check.endLine, 3);
}

TEST(RecordingCheck, FindsWhereThePlayBackStops)
{
    // What follows the closing state line ended the game: the play-back
    // leaves the windows as they were before it.
    EXPECT_EQ(check("key menu 13\ntick instant\nstate\n# the end\nstate\nkey menu 13\n").check.endLine, 5);
    // A recording cut short by a kill plays to its last command.
    EXPECT_EQ(check("key menu 13\ntick instant 2\n# cut\n").check.endLine, 2);
    EXPECT_EQ(check("# nothing but words\n\n").check.commands, 0);
}

// (line, due ms) of every event the play-back gives, up to `endLine`.
std::vector<std::pair<long, double>> steps(const std::string &text, long endLine, std::string *errors = nullptr)
{
    std::istringstream in(text);
    std::ostringstream err;
    replay::RecordedEvents events(in, endLine, err);
    replay::PlayBackClock clock;
    std::vector<std::pair<long, double>> result;
    while (const replay::RecordedLine *event = events.current()) {
        EXPECT_TRUE(event->command.kind != replay::Command::Kind::Tick || event->command.count == 1);
        result.emplace_back(event->number, clock.due(event->command));
        clock.advance(event->command);
        events.advance();
    }
    if (errors)
        *errors = err.str();
    return result;
}

TEST(PlayBackClock, PutsEachTimerOnItsOwnGridAndEverythingElseInOrderBetween)
{
    const std::vector<std::pair<long, double>> expected = {
        {1, 0},                                      // key menu 13
        {2, 15.625}, {2, 31.25}, {2, 46.875}, {2, 62.5}, {2, 78.125}, {2, 93.75}, // tick instant 6
        {3, 93.75},                                  // key play 39: right after
        {4, 100},                                    // tick onesec
        {5, 109.375}, {5, 125},                      // tick instant 2
        {6, 200},                                    // tick onesec: its own grid
        {7, 200},                                    // state
    };
    EXPECT_EQ(steps("key menu 13\ntick instant 6\nkey play 39\ntick onesec\ntick instant 2\ntick onesec\nstate\n", 7),
              expected);
}

TEST(RecordedEvents, EndAfterTheCheckedEndOrWhereTheFileEnds)
{
    const std::string text = "key menu 13\ntick instant\nstate\nstate\nkey menu 13\n";
    const std::vector<std::pair<long, double>> expected = {{1, 0}, {2, 15.625}, {3, 15.625}, {4, 15.625}};
    EXPECT_EQ(steps(text, 4), expected);
    // The file shrank after it was checked.
    EXPECT_EQ(steps("key menu 13\ntick instant 2\n", 40),
              (std::vector<std::pair<long, double>>{{1, 0}, {2, 15.625}, {2, 31.25}}));
}

TEST(RecordedEvents, SkipALineThatChangedSinceTheCheckAndSaySo)
{
    std::string errors;
    const std::vector<std::pair<long, double>> expected = {{1, 0}, {3, 0}};
    EXPECT_EQ(steps("key menu 13\nexport /tmp\nkey menu 40\nwarp\n", 4, &errors), expected);
    EXPECT_EQ(errors, "error: line 2: a recording writes no files; export and screenshot are for scripts\n"
                      "error: line 4: unknown command 'warp'\n");
}

TEST(ErrorLimit, ShowsTheFirstLinesAndThenHowManyThereWere)
{
    for (const long count : {0L, 1L, 10L, 11L, 500000L}) {
        std::ostringstream target;
        replay::ErrorLimit limit(target, 10);
        std::ostream err(&limit);
        for (long i = 1; i <= count; ++i)
            err << "error: line " << i << ": unknown command 'x'" << std::endl;
        limit.finish();
        limit.finish(); // said once
        std::string expected;
        for (long i = 1; i <= std::min(count, 10L); ++i)
            expected += "error: line " + std::to_string(i) + ": unknown command 'x'\n";
        if (count > 10)
            expected += std::to_string(count) + " errors in all; the first 10 are shown above\n";
        EXPECT_EQ(target.str(), expected) << count << " errors";
    }
}

} // namespace
