// SPDX-License-Identifier: MIT
// A session played as a player plays it, recorded, and the recording run
// through the scripted driver: the driver must end in the state line that
// the recording closes with.
#include "CaseNames.h"
#include "LiveSession.h"
#include "Session.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

using casenames::PrintTo;
using replay::Control;
using replay::TimerName;

// Key codes the sessions send, named so that lines such as "key menu 13" and "key play 39" in the
// expectations can be read.
constexpr int Enter = 13, Tab = 9, Left = 37, Up = 38, Right = 39, Down = 40;

// getline drops each newline, and a trailing newline yields no empty last entry, so the last
// element is the recording's last real line.
std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The state line the recording closes with: the comment before its last
// `state` command.
std::string closingState(const std::vector<std::string> &lines)
{
    // Counting down to index 1 finds the last "state" first and always leaves a line before it.
    // That line gives the state only when it starts with "# "; for example, {"# x", "# a b",
    // "state"} gives "a b", while an empty result means no closing state.
    for (std::size_t i = lines.size(); i-- > 1;) {
        if (lines[i] == "state")
            return lines[i - 1].substr(0, 2) == "# " ? lines[i - 1].substr(2) : "";
    }
    return "";
}

// A named session: play drives a LiveSession as a player would, and lastLine is the line the
// finished recording must end with.
struct Played
{
    const char *name;
    std::function<void(LiveSession &)> play;
    const char *lastLine; // what the recording ends with
};

class PlayedLive : public ::testing::TestWithParam<Played>
{
};

TEST_P(PlayedLive, ReplaysToTheStateItClosesWith)
{
    // Pending text is added to the written text so that a failure message still shows everything.
    // The block ends the LiveSession before the replay runs.
    std::string recording;
    {
        LiveSession live;
        GetParam().play(live);
        live.finish();
        recording = live.sink.written + live.sink.pending;
        EXPECT_TRUE(live.sink.pending.empty()) << "the end was not written out";
        EXPECT_TRUE(live.warnings.empty());
    }
    const std::vector<std::string> lines = linesOf(recording);
    ASSERT_GE(lines.size(), 3u) << recording;
    // rfind with start 0 returns 0 only when the first line begins with the fixed header comment,
    // so it works as a starts-with check.
    EXPECT_EQ(lines.front().rfind("# hopsel 0.1.0 recording, started 2026-12-13T17:00:00Z", 0), 0u);
    EXPECT_EQ(lines.back(), GetParam().lastLine) << recording;
    const std::string closing = closingState(lines);
    ASSERT_FALSE(closing.empty()) << recording;

    // The recording runs through the scripted driver; its last output line must equal the closing
    // state, showing the replay ends where the live session did.
    const Session replayed = Session::run(recording);
    EXPECT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.err, "");
    ASSERT_FALSE(replayed.lines.empty());
    EXPECT_EQ(replayed.lines.back(), closing) << recording;
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, PlayedLive,
    ::testing::Values(
        Played{"QuitWhilePlaying",
               [](LiveSession &s) {
                   s.menuKey(Enter);
                   s.play(40);
                   for (int i = 0; i < 8; ++i) {
                       s.playKey(Right);
                       s.play(2);
                   }
                   s.play(30);
                   for (int i = 0; i < 60; ++i) {
                       s.playKey(Up);
                       s.play(1);
                   }
                   s.playKey(Tab);
                   s.playKey(Left);
                   s.play(10);
                   s.playKey(Tab, 1);
                   s.playKey(Left, 2);
                   s.play(20);
                   // Three Downs and an Enter end the game from the menu; the recording ends with
                   // that "key menu 13", after its closing state.
                   for (int i = 0; i < 3; ++i)
                       s.menuKey(Down);
                   s.menuKey(Enter);
               },
               "key menu 13"},
        Played{"CloseTheMenuAfterOpeningPlayAgain",
               [](LiveSession &s) {
                   s.menuKey(Enter);
                   s.play(50);
                   s.playKey(Right);
                   s.play(5);
                   // Closing the play window returns to the menu. Play is then opened again before
                   // the menu window is closed, and the recording ends with "close menu".
                   s.closePlay();
                   s.menuKey(Down);
                   s.menuKey(Up);
                   s.menuKey(Enter);
                   s.play(25);
                   s.closeMenu();
               },
               "close menu"},
        Played{"BeepsAndAClosedPlayWindow",
               [](LiveSession &s) {
                   s.menuKey(Down);
                   s.menuKey(Enter);
                   s.menuKey(Down);
                   s.menuKey(Enter);
                   s.menuKey(Up);
                   s.menuKey(Up);
                   s.menuKey(Enter);
                   s.play(12);
                   // The session ends with the play window closed and the recording ends with a
                   // state line.
                   s.closePlay();
               },
               "state"},
        Played{"ClicksMoveTheFocusAndTheSessionEnds",
               [](LiveSession &s) {
                   s.menuKey(Enter);
                   s.play(20);
                   // Clicks move the focus between a play key and the next, and each click must
                   // replay to the same state.
                   s.click(Control::pBar);
                   s.playKey(Right);
                   s.play(6);
                   s.click(Control::Picture1);
                   s.playKey(Right);
                   s.play(6);
               },
               "state"},
        // A signal ends the game as closing the menu window does, with a
        // comment that names it.
        Played{"EndedByASignalWhilePlaying",
               [](LiveSession &s) {
                   s.menuKey(Enter);
                   s.play(30);
                   s.playKey(Right);
                   s.play(3);
                   // The note becomes a comment in the recording before the menu window closes,
                   // which the recording ends with.
                   s.recorder.note("ended by SIGINT (Ctrl+C)");
                   s.closeMenu();
               },
               "close menu"},
        // The display went away: the key since the last OneSec is written
        // too, and the game's state closes the recording.
        Played{"TheDisplayWentAwayWhilePlaying",
               [](LiveSession &s) {
                   s.menuKey(Enter);
                   s.play(30);
                   s.playKey(Right);
                   s.play(3);
                   // With true as the second argument, the recording still closes with the game's
                   // state; the false case further down ends without one.
                   s.recorder.finishLost("the X display :1 went away", true);
               },
               "state"},
        Played{"TheClientSizeChanges",
               [](LiveSession &s) {
                   s.menuKey(Enter);
                   s.play(20);
                   // The client size changes twice, between play keys and before the play window
                   // closes, and the replay must still end in the recorded state.
                   s.resizeClient(300, 200);
                   for (int i = 0; i < 20; ++i) {
                       s.playKey(Right);
                       s.play(1);
                   }
                   s.resizeClient(700, 500);
                   s.play(30);
                   s.closePlay();
                   s.menuKey(Enter);
                   s.play(3);
               },
               "state"}),
    casenames::byName);

TEST(Recorder, WritesARunOfOneTimerAsOneLine)
{
    LiveSession s;
    s.menuKey(Enter);
    // Thirty-seven Instant events in a row become the single line "tick instant 37", and one lone
    // event becomes "tick instant" with no count.
    s.fire(TimerName::Instant, 37);
    s.playKey(Right, 1);
    s.fire(TimerName::OneSec, 2);
    s.fire(TimerName::Instant);
    s.finish();
    const std::vector<std::string> lines = linesOf(s.sink.written);
    const std::vector<std::string> expected = {"key menu 13", "resize 508 379", "tick instant 37", "key play 39 1",
                                               "tick onesec 2", "tick instant"};
    // The first line is the header comment, and at least two more lines follow the expected ones;
    // the slice from index 1 compares only the commands between them.
    ASSERT_GE(lines.size(), 1 + expected.size() + 2);
    // The cast gives the iterator arithmetic a signed count.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 1 + static_cast<long>(expected.size())),
              expected);
}

TEST(Recorder, WritesEverythingOutAtEveryOneSecEventAndAfterTheMenusEvents)
{
    LiveSession s;
    s.menuKey(Down);
    // A menu key is written out at once, leaving nothing pending.
    EXPECT_EQ(s.sink.pending, "") << "a menu key waits for nothing";
    EXPECT_NE(s.sink.written.find("key menu 40\n"), std::string::npos);
    s.menuKey(Up);
    s.menuKey(Enter);
    s.fire(TimerName::Instant, 5);
    s.playKey(Right);
    // A play key stays pending until the next OneSec event, which writes out everything pending.
    EXPECT_EQ(s.sink.written.find("key play 39"), std::string::npos) << "play keys wait for the next OneSec";
    s.fire(TimerName::OneSec);
    EXPECT_EQ(s.sink.pending, "");
    // Twelve characters are exactly "key play 39\n", so the key is the last thing written.
    EXPECT_EQ(s.sink.written.substr(s.sink.written.size() - 12), "key play 39\n");
}

TEST(Recorder, ADisplayLostInTheMiddleOfAnEventEndsWithoutTheState)
{
    LiveSession s;
    s.menuKey(Enter);
    s.play(30);
    s.playKey(Right);
    // With false, no state follows: the recording ends with the pending key and a comment naming
    // the lost display, and it must still replay without errors.
    s.recorder.finishLost("the Wayland display wayland-0 went away", false);
    s.finish();
    EXPECT_EQ(s.sink.pending, "") << "the end was not written out";
    const std::vector<std::string> lines = linesOf(s.sink.written);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "# the Wayland display wayland-0 went away");
    EXPECT_EQ(lines.at(lines.size() - 2), "key play 39");
    EXPECT_EQ(closingState(lines), "") << "a state that may be half-way through an event";
    const Session replayed = Session::run(s.sink.written);
    EXPECT_EQ(replayed.err, "");
}

TEST(Recorder, AWriteThatFailsStopsTheRecordingButNotTheGame)
{
    LiveSession s;
    // After a failed write, nothing more reaches written, which stays as it was after play(20).
    // There is exactly one warning, and the falling sprite's growing xPosY shows the game went on.
    s.sink.failFromFlush = 3;
    s.menuKey(Enter);
    s.play(20);
    const std::string before = s.sink.written;
    const double fallen = s.mShared.xPosY;
    s.play(40);
    s.playKey(Right);
    s.play(40);
    s.finish();
    EXPECT_EQ(s.warnings.size(), 1u);
    EXPECT_NE(s.warnings.at(0).find("No space left on device; the recording stops here, the game goes on"),
              std::string::npos);
    EXPECT_EQ(s.sink.written, before);
    EXPECT_GT(s.mShared.xPosY, fallen);
    // What was written replays without a fault.
    EXPECT_EQ(Session::run(s.sink.written).err, "");
}

TEST(Recorder, AWriteThatFailsAtTheEndSaysOnlyWhatFailed)
{
    LiveSession s;
    s.menuKey(Enter);
    s.play(20);
    const std::string before = s.sink.written;
    // The next flush fails, which is the one finish makes. Calling finish twice still gives one
    // warning, naming only the failed write.
    s.sink.failFromFlush = s.sink.flushes;
    s.finish();
    s.finish();
    EXPECT_EQ(s.warnings, std::vector<std::string>{"cannot write the recording: No space left on device"});
    EXPECT_EQ(s.sink.written, before);
}

} // namespace
