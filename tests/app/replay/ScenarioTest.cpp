// SPDX-License-Identifier: MIT
// Play sessions written as scripts and run through the driver: what the
// player does, then what the state line must show at the end.
#include "play/Level.h"
#include "support/CaseNames.h"
#include "support/PlayExpectations.h"
#include "support/Session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using casenames::PrintTo;

// The play window opens with its first client area; the 50-pixel box rests
// with its top on the floor, ScaleHeight - 50, and stops at the right wall,
// ScaleWidth - 50 (PlayExpectations.h).
using expected::cursorTopAt;
using expected::FirstScaleHeight;
using expected::FirstScaleWidth;
constexpr int Floor = FirstScaleHeight - expected::SpriteBox;

// A field as the state line writes it.
std::string field(const char *name, double value)
{
    return std::string(name) + "=" + replay::shortestDecimal(value);
}

// Opening the play window and letting the character come down on the floor
// of the playfield.
const std::string openAndLand = "key menu 13\n" + times(40, "tick instant");

struct Scenario
{
    const char *name;
    std::string script;
    std::vector<std::string> expected; // name=value pairs of the last state line, or "ended"
    int status = 0;
    const char *error = ""; // part of standard error, when there must be one
};

class PlaySession : public ::testing::TestWithParam<Scenario>
{
};

TEST_P(PlaySession, EndsInTheExpectedState)
{
    const Scenario &scenario = GetParam();
    const Session session = Session::run(scenario.script + "state\n");
    EXPECT_EQ(session.status, scenario.status) << session.err;
    if (*scenario.error)
        EXPECT_NE(session.err.find(scenario.error), std::string::npos) << session.err;
    else
        EXPECT_EQ(session.err.find("error:"), std::string::npos) << session.err;
    ASSERT_FALSE(session.lines.empty());
    if (scenario.expected == std::vector<std::string>{"ended"}) {
        EXPECT_EQ(session.lines.back(), "ended");
        return;
    }
    const replay::StateLine state = session.last();
    for (const std::string &pair : scenario.expected) {
        const std::string name = pair.substr(0, pair.find('='));
        const std::optional<std::string> value = state.value(name);
        ASSERT_TRUE(value) << "no field " << name << " on the state line";
        EXPECT_EQ(name + "=" + *value, pair);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, PlaySession,
    ::testing::Values(
        Scenario{"AtStartTheMenuWaitsAtTheFirstEntry", "",
                 {"xMenuSelect=0", field("cursorTop", cursorTopAt(0)), "menu=normal", "play=closed", "focus=none", "caption=[]",
                  "xFrame=0", "beeps=0", "paints=0"}},
        Scenario{"DownThreeTimesWalksTheCursorToQuit", times(4, "key menu 40"),
                 {"xMenuSelect=3", field("cursorTop", cursorTopAt(3)), "beeps=0"}},
        Scenario{"UpAtTheFirstEntryDoesNothing", "key menu 38\n", {"xMenuSelect=0", field("cursorTop", cursorTopAt(0)), "beeps=0"}},
        Scenario{"ShiftDoesNotChangeWhatAKeyDoes", "key menu 40 1\nkey menu 40 7\nkey menu 38 2\n",
                 {"xMenuSelect=1", field("cursorTop", cursorTopAt(1))}},
        Scenario{"LoadAndOptionsOnlyBeep", "key menu 40\nkey menu 13\nkey menu 40\nkey menu 13\nkey menu 13\n",
                 {"xMenuSelect=2", field("cursorTop", cursorTopAt(2)), "beeps=3", "play=closed", "menu=normal"}},
        Scenario{"NewPlayOpensThePlayWindowAndMinimizesTheMenu", "key menu 13\n",
                 {"play=open", "menu=minimized", "caption=[Form1]", "focus=Picture1", "xPosX=0", "xPosY=0",
                  "xFrame=1", "xFrameStep=1", field("ScaleWidth", FirstScaleWidth),
                  field("ScaleHeight", FirstScaleHeight), "paints=0"}},
        Scenario{"FirstPhysicsTickShowsTheStaminaAndStartsTheFall", "key menu 13\ntick instant\n",
                 {"xPosX=0", field("xPosY", expected::FirstFallSteps[0]), "xVelY=1.8", "xAnimSet=3", "caption=[ 0]", "xLastFrame=1", "xLastSet=3",
                  "paints=2"}},
        Scenario{"OpenPlayAndFallToTheFloor", openAndLand,
                 {"xPosX=0", field("xPosY", Floor), "xVelY=0", "xVelX=0", "xAnimSet=0", "caption=[ 0]"}},
        Scenario{"RightKeyRunsAndTheDragStopsIt", openAndLand + "key play 39\n" + times(expected::RunTicks, "tick instant"),
                 {"xAnimSet=4", field("xPosY", Floor)}},
        Scenario{"TabMovesFocusToPBarAndKeysDoNothing",
                 openAndLand + "key play 9\nkey play 39\nkey play 38\nkey play 37\n",
                 {"focus=pBar", "xVelX=0", "xVelY=0", "xStamina=0"}},
        Scenario{"TabAgainGivesTheKeysBackToThePlayfield", openAndLand + "key play 9\nkey play 9\nkey play 39\n",
                 {"focus=Picture1", "xVelX=1"}},
        Scenario{"JumpCostsStaminaAndShowsInTheCaption", openAndLand + "key play 38\ntick instant\n",
                 {"xStamina=-0.1", "caption=[-.1]", "xAnimSet=2", field("xPosY", Floor - 10)}},
        Scenario{"AnimationTicksStepFramesAndRecoverStamina", openAndLand + times(expected::RecoveryTicks, "tick onesec"),
                 {field("xStamina", expected::StaminaTop), "xAnimSet=0"}},
        Scenario{"ClosingPlayRestoresTheMenuAndKeepsSpeeds",
                 openAndLand + "key play 39\nkey play 39\nkey play 38\nclose play\n",
                 {"play=closed", "menu=normal", "caption=[]", "focus=none", "xVelX=2.333", "xVelY=-10",
                  "xStamina=-0.1", field("xPosY", Floor), "xMenuSelect=0", field("cursorTop", cursorTopAt(0))}},
        Scenario{"OpeningAgainStartsAtTheCornerWithTheOldSpeeds",
                 openAndLand + "key play 39\nkey play 38\nclose play\nkey menu 13\n",
                 {"play=open", "menu=minimized", "xPosX=0", "xPosY=0", "xFrame=1", "xFrameStep=1", "xAnimSet=0",
                  "xVelX=1.333", "xVelY=-10", "xStamina=-0.1", field("xLastY", Floor), "focus=Picture1"}},
        Scenario{"ResizeFitsThePlayfieldToTheClientArea", "key menu 13\nresize 400 267\n",
                 {field("ScaleWidth", 400 - 32 - 2), field("ScaleHeight", 267 - 2)}},
        Scenario{"AClientAreaNarrowerThanTheStripKeepsThePlayfieldWidth", "key menu 13\nresize 20 300\n",
                 {field("ScaleWidth", FirstScaleWidth), field("ScaleHeight", 300 - 2)}},
        Scenario{"AClientAreaTooLowForAnyPlayfieldKeepsItsWidth", "key menu 13\nresize 94 1\ntick instant\n",
                 // a 62-pixel playfield right of the strip, 60 inside; the
                 // 50-pixel box stays within it
                 {"ScaleWidth=60", "ScaleHeight=0", "xPosX=0"}},
        Scenario{"ThePlayfieldSizeStaysAsItWasWhileClosed", "key menu 13\nresize 400 267\nclose play\n",
                 {"play=closed", field("ScaleWidth", 400 - 32 - 2), field("ScaleHeight", 267 - 2)}},
        Scenario{"AResizeOutOfRangeIsRefused", "key menu 13\nresize 4001 300\n",
                 {field("ScaleWidth", FirstScaleWidth), field("ScaleHeight", FirstScaleHeight)}, 1,
                 "error: line 2: resize: the width '4001' is not a whole number of pixels from 0 to 4000"},
        Scenario{"PaintsCountOverEveryOpening",
                 "key menu 13\ntick instant\ntick instant\nclose play\nkey menu 13\ntick instant\n",
                 // two ticks paint twice each; the first tick after opening
                 // again repairs the old place and draws
                 {"paints=6", "play=open"}},
        Scenario{"QuitFromTheMenuEnds", times(3, "key menu 40") + "key menu 13\n", {"ended"}},
        Scenario{"ClosingTheMenuEndsWithThePlayWindow", "key menu 13\nclose menu\n", {"ended"}},
        Scenario{"APlayCommandWhilePlayIsClosedChangesNothing",
                 "tick instant\nkey play 39\nresize 300 200\nclose play\nscreenshot play x.png\n",
                 {"play=closed", "xVelX=0", "xPosY=0", "paints=0", "menu=normal"}, 1,
                 "error: line 1: the play window is not open"},
        Scenario{"AnUnknownLineIsSkippedAndTheRestRuns", "key menu 40\nhop\nkey menu 40\n",
                 {"xMenuSelect=2"}, 1, "error: line 2: unknown command 'hop'"},
        Scenario{"ACodeNoKeyGivesIsRefused", "key menu 300\nkey menu 40\n", {"xMenuSelect=1"}, 1,
                 "error: line 1: key: no key of the keyboard gives the key code 300"}),
    casenames::byName);

TEST(ScriptEnd, AfterTheEndStatePrintsEndedAndEverythingElseIsIgnored)
{
    const Session session =
        Session::run(times(3, "key menu 40") + "key menu 13\nstate\nkey menu 38\ntick instant\nclose play\nstate\n");
    EXPECT_EQ(session.status, 0) << session.err;
    EXPECT_EQ(session.err, "");
    EXPECT_EQ(session.lines, (std::vector<std::string>{"ended", "ended"}));
}

TEST(ScriptEnd, AMalformedLineAfterTheEndIsStillAnError)
{
    const Session session = Session::run("close menu\nstate\nkey menu\n");
    EXPECT_EQ(session.lines, std::vector<std::string>{"ended"});
    EXPECT_EQ(session.status, 1);
    EXPECT_NE(session.err.find("error: line 3:"), std::string::npos) << session.err;
}

// The standing jump from the floor: four ticks up by 10, 7, 4.3 and 1.87
// pixels, then down again until the box is back on the floor; the same
// steps as the physics tick's own test.
TEST(StandingJump, PeaksTwentyThreePointOneSevenPixelsUpAndLandsAgain)
{
    const Session session = Session::run(openAndLand + "state\nkey play 38\n" + times(20, "tick instant\nstate"));
    ASSERT_EQ(session.lines.size(), 21u) << session.err;
    const replay::StateLine landed = Session::state(session.lines.front());
    const double rest = landed.xPosY;
    ASSERT_EQ(rest, landed.scaleHeight - expected::SpriteBox);
    std::vector<double> ys;
    std::vector<double> sets;
    for (std::size_t i = 1; i < session.lines.size(); ++i) {
        const replay::StateLine s = Session::state(session.lines[i]);
        ys.push_back(s.xPosY);
        sets.push_back(s.xAnimSet);
    }
    double y = rest;
    for (std::size_t i = 0; i < expected::StandingJumpSteps.size(); ++i) {
        EXPECT_NEAR(ys[i] - y, expected::StandingJumpSteps[i], 1e-12) << "tick " << i + 1;
        EXPECT_EQ(sets[i], expected::StandingJumpSets[i]) << "tick " << i + 1;
        y = ys[i];
    }
    const double top = *std::min_element(ys.begin(), ys.end());
    EXPECT_NEAR(rest - top, expected::StandingJumpPeak, 1e-9);
    EXPECT_EQ(ys.back(), rest);
    EXPECT_EQ(sets.back(), 0);
}

// Holding Right: every key-down, repeats included, adds to the speed, and
// the right edge stops the box.
TEST(HoldingRight, RunsToTheRightEdgeAndStopsThere)
{
    const Session session = Session::run(openAndLand + times(60, "key play 39\ntick instant") + "state\n");
    const replay::StateLine s = session.last();
    EXPECT_EQ(s.xPosX, s.scaleWidth - expected::SpriteBox);
    EXPECT_EQ(s.xPosY, s.scaleHeight - expected::SpriteBox);
}

// An error that leaves a handler ends the game as the program ends: one
// error line naming the event, and nothing runs after it.
TEST(HandlerFailure, EndsTheGameWithAnErrorLine)
{
    std::ostringstream out, err;
    int status = 0;
    {
        replay::Driver driver(out, err);
        driver.start();
        ASSERT_TRUE(driver.runLine(1, "key menu 13"));
        // The animation set leaves its range, which the game never does by
        // itself; the animation tick then cannot find the set.
        driver.shared().xAnimSet = 7;
        std::istringstream rest("tick onesec\nstate\ntick instant\n");
        status = driver.run(rest);
        EXPECT_TRUE(driver.ended());
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.str(), "error: line 1: the Timer event of OneSec in Level failed: there is no sprite set 7; "
                         "the game has ended\n");
    EXPECT_EQ(out.str(), "ended\n");
}

} // namespace
