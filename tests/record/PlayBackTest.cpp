// SPDX-License-Identifier: MIT
// Reading a recording for play-back, and when each of its commands is due.
#include "PlayBack.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

record::Recording read(const std::string &text)
{
    std::istringstream in(text);
    return record::Recording::read(in);
}

TEST(Recording, RefusesLinesInTheWordsOfTheReplayAndLinesThatWriteFiles)
{
    const record::Recording r = read("# a comment\nkey menu 13\njump\ntick instant 0\nscreenshot play a.png\n"
                                     "export pictures\nstate\n");
    const std::vector<std::string> expected = {
        "error: line 3: unknown command 'jump'",
        "error: line 4: tick: the number of events '0' is not a number from 1 to 115200",
        "error: line 5: a recording writes no files; export and screenshot are for scripts",
        "error: line 6: a recording writes no files; export and screenshot are for scripts",
    };
    EXPECT_EQ(r.errors, expected);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].number, 2);
    EXPECT_EQ(r.lines[1].number, 7);
}

// (line, due ms) of every step the clock gives.
std::vector<std::pair<int, double>> steps(const std::string &text)
{
    const record::Recording r = read(text);
    EXPECT_TRUE(r.errors.empty());
    record::PlayBackClock clock(r.lines);
    std::vector<std::pair<int, double>> result;
    while (!clock.done()) {
        EXPECT_TRUE(clock.current().command.kind != replay::Command::Kind::Tick || clock.current().command.count == 1);
        result.emplace_back(clock.current().number, clock.due());
        clock.advance();
    }
    return result;
}

TEST(PlayBackClock, PutsEachTimerOnItsOwnGridAndEverythingElseInOrderBetween)
{
    const std::vector<std::pair<int, double>> expected = {
        {1, 0},                                      // key menu 13
        {2, 15.625}, {2, 31.25}, {2, 46.875}, {2, 62.5}, {2, 78.125}, {2, 93.75}, // tick instant 6
        {3, 93.75},                                  // key play 39: right after
        {4, 100},                                    // tick onesec
        {5, 109.375}, {5, 125},                      // tick instant 2
        {6, 200},                                    // tick onesec: its own grid
        {7, 200},                                    // state
    };
    EXPECT_EQ(steps("key menu 13\ntick instant 6\nkey play 39\ntick onesec\ntick instant 2\ntick onesec\nstate\n"),
              expected);
}

TEST(PlayBackClock, StopsAtTheClosingStateLine)
{
    // What follows the closing state line ended the game: the play-back
    // leaves the windows as they were before it.
    const std::vector<std::pair<int, double>> expected = {{1, 0}, {2, 15.625}, {3, 15.625}, {4, 15.625}};
    EXPECT_EQ(steps("key menu 13\ntick instant\nstate\nstate\nkey menu 13\n"), expected);
    // A recording cut short by a kill plays to its last line.
    const std::vector<std::pair<int, double>> cut = {{1, 0}, {2, 15.625}, {2, 31.25}};
    EXPECT_EQ(steps("key menu 13\ntick instant 2\n"), cut);
}

} // namespace
