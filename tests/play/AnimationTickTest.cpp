// SPDX-License-Identifier: MIT
// The animation tick: frames loop in the running set and turn at both ends
// in the others; the stamina recovers after the redraw.
#include "play/PlayFixture.h"
#include "support/CaseNames.h"
#include "support/PlayExpectations.h"

#include <gtest/gtest.h>

namespace {

using casenames::PrintTo;

// set and count are the animation set and its number of frames, frame and step the starting frame
// and direction, and frames the frame expected after each tick.
struct FrameRun
{
    const char *name;
    int set, count;
    double frame, step;
    std::vector<double> frames; // after each tick
};

class FrameSequence : public ::testing::TestWithParam<FrameRun>
{
};

TEST_P(FrameSequence, StepsThroughTheSet)
{
    const FrameRun &r = GetParam();
    play::SharedState s;
    play::LevelState l;
    s.xAnimSet = r.set;
    s.xFrame = r.frame;
    l.xFrameStep = r.step;
    std::vector<double> shown;
    for (size_t i = 0; i < r.frames.size(); ++i) {
        // One call per expected frame, so the length of frames sets the number of ticks.
        play::stepFrame(s, l, r.count);
        shown.push_back(s.xFrame);
    }
    EXPECT_EQ(shown, r.frames);
}

// For example, OtherSetsTurnAtBothEnds with three frames goes 2, 3, holds at 3 while the step
// turns, then 2, 1, holds at 1, and climbs again; running backwards in set 4 turns at 1 instead of
// wrapping, then wraps from 4 to 1 going forward.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameSequence,
    ::testing::Values(
        FrameRun{"RunningSetLoops", 4, 4, 1, 1, {2, 3, 4, 1, 2, 3, 4, 1}},
        FrameRun{"OtherSetsTurnAtBothEnds", 0, 3, 1, 1, {2, 3, 3, 2, 1, 1, 2, 3, 3}},
        FrameRun{"FallingSetTurnsToo", 3, 16, 15, 1, {16, 16, 15}},
        FrameRun{"OnePictureTurningSet", 2, 1, 1, 1, {1, 1, 1, 1}},
        FrameRun{"OnePictureLoopingSet", 4, 1, 1, 1, {1, 1, 1}},
        FrameRun{"EnteringTheRunningSetBackwards", 4, 4, 3, -1, {2, 1, 1, 2, 3, 4, 1}}),
    casenames::byName);

// With one frame the frame stays 1, while the direction still turns on every tick.
TEST(AnimationTick, DirectionFlipsEveryTickInAOnePictureTurningSet)
{
    play::SharedState s;
    play::LevelState l;
    s.xFrame = 1;
    l.xFrameStep = 1;
    std::vector<double> steps;
    for (int i = 0; i < 4; ++i) {
        play::stepFrame(s, l, 1);
        steps.push_back(l.xFrameStep);
    }
    EXPECT_EQ(steps, (std::vector<double>{-1, 1, -1, 1}));
}

struct Recovery
{
    double from;
    int ticks;
    double to;
};

class StaminaRecovery : public ::testing::TestWithParam<Recovery>
{
};

TEST_P(StaminaRecovery, RisesByATenthUntilItReachesOne)
{
    play::LevelState l;
    l.xStamina = GetParam().from;
    for (int i = 0; i < GetParam().ticks; ++i)
        play::recoverStamina(l);
    EXPECT_EQ(l.xStamina, GetParam().to);
}

// Tenths are inexact in binary, so ten ticks from 0 reach 0.9999999999999999, not 1; from -6,
// seventy ticks stop just under 1, so a seventy-first still adds and overshoots to
// 1.0999999999999954; from 1 or above nothing is added.
INSTANTIATE_TEST_SUITE_P(Cases, StaminaRecovery,
                         ::testing::Values(Recovery{0, 10, 0.9999999999999999},
                                           Recovery{0, expected::RecoveryTicks, expected::StaminaTop},
                                           Recovery{0, 500, expected::StaminaTop},
                                           Recovery{-6, 71, 1.0999999999999954},
                                           Recovery{-6, 70, 0.9999999999999953},
                                           Recovery{1, 5, 1}, Recovery{1.05, 3, 1.05}));

TEST(AnimationTick, RedrawsBetweenTheFrameStepAndTheRecovery)
{
    PlayFixture f;
    f.mShared.xFrame = 1;
    f.level.xFrameStep = 1;
    double frameAtRedraw = 0;
    double staminaAtRedraw = -1;
    // The callback records the state at the moment of the redraw: the frame already stepped from 1
    // to 2, the stamina not yet raised from 0.
    play::animationTick(f.mShared, f.level, f.iList, [&] {
        frameAtRedraw = f.mShared.xFrame;
        staminaAtRedraw = f.level.xStamina;
    });
    EXPECT_EQ(frameAtRedraw, 2);
    EXPECT_EQ(staminaAtRedraw, 0);
    // Compared with a tolerance, since the stamina is a sum of doubles.
    EXPECT_DOUBLE_EQ(f.level.xStamina, 0.1);
}

TEST(AnimationTick, CountComesFromTheCurrentSet)
{
    PlayFixture f;
    f.mShared.xAnimSet = 4; // four running frames
    f.mShared.xFrame = 4;
    f.level.xFrameStep = 1;
    // With four frames in set 4, frame 4 wraps to 1; in set 3 the same frame 4 moves on to 5, so
    // the count is read from whichever set is current.
    f.animationTick();
    EXPECT_EQ(f.mShared.xFrame, 1);
    f.mShared.xAnimSet = 3; // sixteen falling frames
    f.mShared.xFrame = 4;
    f.animationTick();
    EXPECT_EQ(f.mShared.xFrame, 5);
}

} // namespace
