// SPDX-License-Identifier: MIT
// Keys change only speeds and stamina: Left and Right push, Up jumps while
// the stamina lasts.
#include "display/core/KeyCodes.h"
#include "play/AnimationTick.h"
#include "play/KeyboardControl.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace Key = display::Key;

namespace {

using casenames::PrintTo;

// One Up key-down from the given stamina and speeds, and what it should leave. Across the cases
// the stamina falls by 0.1 and clamps at -6, a full jump sets the vertical speed to -10, and a
// sideways speed gets 0.333 added away from zero (2 becomes 2.333, -2 becomes -2.333), while a
// speed of 0 stays 0.
struct JumpCase
{
    const char *name;
    double stamina, velX, velY;
    double wantStamina, wantVelX, wantVelY;
};

class JumpOutcome : public ::testing::TestWithParam<JumpCase>
{
};

TEST_P(JumpOutcome, DependsOnTheStaminaLeft)
{
    const JumpCase &c = GetParam();
    // The braces follow LevelState's field order: vertical speed, horizontal speed, frame step,
    // stamina. The frame step of 1 is there only to be checked as unchanged.
    play::LevelState level{c.velY, c.velX, 1, c.stamina};
    play::keyboardControl(level, Key::Up);
    EXPECT_DOUBLE_EQ(level.xStamina, c.wantStamina);
    EXPECT_DOUBLE_EQ(level.xVelX, c.wantVelX);
    EXPECT_DOUBLE_EQ(level.xVelY, c.wantVelY);
    EXPECT_EQ(level.xFrameStep, 1) << "a key never touches the frame step";
}

// Trace of RunsOutAndStopsTheRise: -4 less 0.1 is -4.1, below -4 but above -6, so the speed of 1
// still gets its boost to 1.333, the rise of -10 becomes 0 and the stamina drops straight to -6.
INSTANTIATE_TEST_SUITE_P(
    Cases, JumpOutcome,
    ::testing::Values(
        JumpCase{"StandingStill", 0, 0, 0, -0.1, 0, -10},
        JumpCase{"RunningRightGetsABoost", 0, 2, 0, -0.1, 2.333, -10},
        JumpCase{"RunningLeftGetsABoost", 0, -2, 0, -0.1, -2.333, -10},
        JumpCase{"InTheAirJumpsAgain", 0.5, 0, 7, 0.4, 0, -10},
        // -3.9 - 0.1 is exactly -4: not below -4, a full jump.
        JumpCase{"LastFullJump", -3.9, 0, 0, -4, 0, -10},
        // Below -4 but above -6: the boost still comes, the rise stops.
        JumpCase{"RunsOutAndStopsTheRise", -4, 1, -10, -6, 1.333, 0},
        JumpCase{"ExhaustedStaysExhausted", -6, 1, 5, -6, 1, 5},
        // -5.9 - 0.1 is exactly -6: not above -6, only the stamina changes.
        JumpCase{"OneRecoveryIsNotEnough", -5.9, 1, 5, -6, 1, 5}),
    casenames::byName);

// No tick runs between the key-downs, so drag never shrinks the speed: each Right adds exactly 1
// and each Left takes exactly 1 away.
TEST(KeyboardControl, LeftAndRightPushByOnePixelPerTick)
{
    play::LevelState level;
    play::keyboardControl(level, Key::Right);
    play::keyboardControl(level, Key::Right);
    EXPECT_EQ(level.xVelX, 2) << "key-downs between ticks add up";
    play::keyboardControl(level, Key::Left);
    EXPECT_EQ(level.xVelX, 1);
    play::keyboardControl(level, Key::Right);
    play::keyboardControl(level, Key::Left);
    EXPECT_EQ(level.xVelX, 1) << "left then right cancel out";
}

TEST(KeyboardControl, OtherKeysChangeNothing)
{
    // Every field starts off its default (vertical 3, horizontal 1.5, frame step -1, stamina 0.4),
    // so a key that reset any of them would show.
    const play::LevelState before{3, 1.5, -1, 0.4};
    for (int code : {Key::Down, Key::Return, Key::Tab, 0, 65, 90, 48, 32, 27, 112}) {
        play::LevelState level = before;
        play::keyboardControl(level, code);
        EXPECT_EQ(level.xVelY, before.xVelY) << "key " << code;
        EXPECT_EQ(level.xVelX, before.xVelX) << "key " << code;
        EXPECT_EQ(level.xStamina, before.xStamina) << "key " << code;
    }
}

TEST(KeyboardControl, AfterExhaustionTheFirstFullJumpNeedsTwentyTwoRecoveries)
{
    play::LevelState level;
    level.xStamina = -6;
    // The test expects each recovery to add 0.1. In exact arithmetic 21 of them would reach -3.9
    // from -6, but the summed doubles land a little below that, at the value checked next.
    for (int i = 0; i < 21; ++i)
        play::recoverStamina(level);
    EXPECT_DOUBLE_EQ(level.xStamina, -3.900000000000007);

    // A copy, so that the same stamina can be tried once with 21 recoveries and again with 22.
    play::LevelState early = level;
    play::keyboardControl(early, Key::Up);
    EXPECT_EQ(early.xStamina, -6) << "-4.000000000000007 is below -4";
    EXPECT_EQ(early.xVelY, 0);

    play::recoverStamina(level);
    play::keyboardControl(level, Key::Up);
    EXPECT_DOUBLE_EQ(level.xStamina, -3.900000000000007);
    EXPECT_EQ(level.xVelY, -10);
}

TEST(KeyboardControl, HoldingUpKeepsRisingUntilTheStaminaRunsOut)
{
    play::LevelState level;
    int fullJumps = 0;
    // The limit of 60 only ends the loop if the stamina never reaches -6. Otherwise the loop stops
    // at the first key-down that exhausts it.
    for (int repeat = 0; repeat < 60 && level.xStamina > -6; ++repeat) {
        play::keyboardControl(level, Key::Up);
        if (level.xVelY == -10)
            ++fullJumps;
    }
    // Forty steps of 0.1 from 0 come to a little more than 4, so the
    // fortieth key-down is the first exhausted one.
    EXPECT_EQ(fullJumps, 39);
    EXPECT_EQ(level.xVelY, 0) << "the first exhausted key-down stops the rise";
    EXPECT_EQ(level.xStamina, -6);
}

} // namespace
