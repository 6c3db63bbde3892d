// SPDX-License-Identifier: MIT
// The physics tick on a real playfield: gravity, landing, the choice of the
// animation set, the edges and the drag, tick by tick.
#include "display/core/KeyCodes.h"
#include "play/PlayFixture.h"
#include "support/CaseNames.h"
#include "support/PlayExpectations.h"
#include "support/PlayInvariants.h"

#include <gtest/gtest.h>

#include <random>
#include <span>

namespace Key = display::Key;
using invariants::After;

namespace {

using casenames::PrintTo;

// Runs ticks and records how far each one moved the box.
std::vector<double> verticalSteps(PlayFixture &f, std::size_t ticks, std::vector<double> *sets = nullptr)
{
    std::vector<double> steps;
    for (std::size_t i = 0; i < ticks; ++i) {
        const double before = f.mShared.xPosY;
        f.physicsTick();
        steps.push_back(f.mShared.xPosY - before);
        if (sets)
            sets->push_back(f.mShared.xAnimSet);
    }
    return steps;
}

void expectSteps(const std::vector<double> &actual, std::span<const double> want)
{
    ASSERT_GE(actual.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(actual[i], want[i], 1e-12) << "tick " << i + 1;
}

// Ticks until the box has passed the floor; the next tick lands it.
void fallPastTheFloor(PlayFixture &f)
{
    while (f.mShared.xPosY <= f.floorTop())
        f.physicsTick();
}

void settleOnFloor(PlayFixture &f)
{
    f.mShared.xPosY = f.floorTop();
    f.level.xVelY = 0;
}

TEST(PhysicsTick, FirstOpeningFallsFromTheCornerAndLandsOnTheFloor)
{
    PlayFixture f;
    std::vector<double> sets;
    expectSteps(verticalSteps(f, expected::FirstFallSteps.size(), &sets), expected::FirstFallSteps);
    EXPECT_EQ(sets, std::vector<double>(expected::FirstFallSteps.size(), 3)) << "falling";

    // The tick that passes the floor leaves the box partly below it, and
    // it is drawn there.
    fallPastTheFloor(f);
    EXPECT_GT(f.mShared.xPosY, f.floorTop());
    EXPECT_EQ(f.mShared.xLastY, f.mShared.xPosY);

    // The next tick puts it on the floor, standing.
    f.physicsTick();
    EXPECT_EQ(f.mShared.xPosY, f.floorTop());
    EXPECT_EQ(f.level.xVelY, 0);
    EXPECT_EQ(f.mShared.xAnimSet, 0);
    EXPECT_EQ(f.mShared.xPosX, 0);
}

TEST(PhysicsTick, StandingJumpRisesTwentyThreePixelsAndComesBack)
{
    PlayFixture f;
    settleOnFloor(f);
    f.key(Key::Up);
    ASSERT_EQ(f.level.xVelY, -10);

    std::vector<double> sets;
    const auto steps = verticalSteps(f, expected::StandingJumpSteps.size(), &sets);
    expectSteps(steps, expected::StandingJumpSteps);
    EXPECT_EQ(sets, std::vector<double>(expected::StandingJumpSets.begin(), expected::StandingJumpSets.end()));
    double highest = f.floorTop();
    double y = f.floorTop();
    for (double step : steps) {
        y += step;
        highest = std::min(highest, y);
    }
    EXPECT_NEAR(f.floorTop() - highest, expected::StandingJumpPeak, 1e-9);

    fallPastTheFloor(f);
    f.physicsTick();
    EXPECT_EQ(f.mShared.xPosY, f.floorTop());
    EXPECT_EQ(f.mShared.xAnimSet, 0);
}

TEST(PhysicsTick, OneRightKeyRunsElevenTicksThenStands)
{
    PlayFixture f;
    settleOnFloor(f);
    f.key(Key::Right);
    double expectedStep = 1;
    for (int tick = 1; tick <= expected::RunTicks; ++tick) {
        const double before = f.mShared.xPosX;
        f.physicsTick();
        EXPECT_NEAR(f.mShared.xPosX - before, expectedStep, 1e-12) << "tick " << tick;
        EXPECT_EQ(f.mShared.xAnimSet, 4) << "running on tick " << tick;
        expectedStep *= 0.9;
    }
    const double before = f.mShared.xPosX;
    f.physicsTick();
    EXPECT_EQ(f.mShared.xPosX, before);
    EXPECT_EQ(f.level.xVelX, 0) << "3 x 0.9^11 truncates to 0";
    EXPECT_EQ(f.mShared.xAnimSet, 0);
    EXPECT_NEAR(f.mShared.xPosX, 6.862, 0.001);
}

TEST(PhysicsTick, LandingChoosesRunningWhenStillMovingSideways)
{
    PlayFixture f;
    f.mShared.xPosY = f.floorTop() + 5; // below the floor after a fall
    f.level.xVelY = 12;
    f.level.xVelX = 2;
    f.physicsTick();
    EXPECT_EQ(f.mShared.xPosY, f.floorTop());
    EXPECT_EQ(f.mShared.xAnimSet, 4);
}

TEST(PhysicsTick, ResizedPlayfieldIsReadAfreshEachTick)
{
    PlayFixture f;
    settleOnFloor(f);
    f.field.surface->setHeight(100 * 15);
    f.physicsTick();
    EXPECT_EQ(f.mShared.xPosY, 50) << "put on the new, higher floor";
}

TEST(PhysicsTick, LongFallApproachesTwentyPixelsPerTick)
{
    // The steps themselves, on a field far too high for a real surface.
    play::SharedState s;
    play::LevelState l;
    for (int tick = 0; tick < 200; ++tick) {
        play::applyGravityOrLanding(s, l, 1e7f);
        play::chooseAnimationSet(s, l);
        play::moveBox(s, l);
        play::keepInsideEdges(s, l, 300);
        play::applyDrag(l);
    }
    EXPECT_NEAR(l.xVelY, 18, 1e-6);
    const double before = s.xPosY;
    play::applyGravityOrLanding(s, l, 1e7f);
    play::moveBox(s, l);
    EXPECT_NEAR(s.xPosY - before, 20, 1e-6);
}

struct Edge
{
    const char *name;
    int width, height;
    double posX, posY, velX, velY;
    double wantX, wantY, wantVelX, wantVelY;
};

class PhysicsEdges : public ::testing::TestWithParam<Edge>
{
};

TEST_P(PhysicsEdges, KeepTheBoxInsideThePlayfield)
{
    const Edge &e = GetParam();
    PlayFixture f(e.width, e.height);
    f.mShared.xPosX = e.posX;
    f.mShared.xPosY = e.posY;
    f.level.xVelX = e.velX;
    f.level.xVelY = e.velY;
    f.physicsTick();
    EXPECT_DOUBLE_EQ(f.mShared.xPosX, e.wantX);
    EXPECT_DOUBLE_EQ(f.mShared.xPosY, e.wantY);
    EXPECT_DOUBLE_EQ(f.level.xVelX, e.wantVelX);
    EXPECT_DOUBLE_EQ(f.level.xVelY, e.wantVelY);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsEdges,
    ::testing::Values(
        // Rising through the top stops the rise.
        Edge{"TopEdge", 300, 200, 100, 3, 0, -10, 100, 0, 0, 0},
        // Running into the left edge stops the run; the fall goes on.
        Edge{"LeftEdge", 300, 200, 1, 20, -5, 0, 0, 22, 0, 1.8},
        // Running into the right edge (300 - 50) stops the run.
        Edge{"RightEdge", 300, 200, 248, 150, 5, 0, 250, 150, 0, 0},
        // A playfield lower than the box: landing lifts the box above the
        // top, and the top edge puts it back at 0.
        Edge{"LowPlayfield", 300, 30, 0, 0, 0, 0, 0, 0, 0, 0},
        // A playfield narrower than the box: the right edge wins and leaves
        // a negative position.
        Edge{"NarrowPlayfield", 30, 200, 0, 150, 0, 0, -20, 150, 0, 0}),
    casenames::byName);

TEST(PhysicsTick, CaptionShowsTheStaminaFromTheFirstTick)
{
    PlayFixture f;
    EXPECT_EQ(f.field.form.caption(), "Test");
    f.physicsTick();
    EXPECT_EQ(f.field.form.caption(), " 0");
    f.level.xStamina = -5.800000000000001;
    f.physicsTick();
    EXPECT_EQ(f.field.form.caption(), "-5.8");
}

TEST(PhysicsTick, EndsWithOneRedraw)
{
    PlayFixture f;
    f.physicsTick();
    EXPECT_EQ(f.redraws, 1);
    EXPECT_EQ(f.mShared.xLastY, 2) << "the redraw saw the moved box";
}

// Whatever the player does, the state stays in the ranges the soak and the
// fuzzer check through the scripted driver.
TEST(PlayState, StaysInRangeUnderAnySequenceOfKeysAndTicks)
{
    PlayFixture f;
    f.mShared.xFrame = 1;
    f.level.xFrameStep = 1;
    std::mt19937 random(20261213);
    const int keys[] = {Key::Up, Key::Up, Key::Up, Key::Left, Key::Right, Key::Down, 65};
    for (int event = 0; event < 20000; ++event) {
        const auto what = random() % 10;
        if (what < 4)
            f.key(keys[random() % std::size(keys)]);
        else if (what < 9)
            f.physicsTick();
        else
            f.animationTick();

        const auto last = what < 4 ? After::Other : what < 9 ? After::PhysicsTick : After::AnimationTick;
        ASSERT_EQ(invariants::playBreaks(f.mShared, f.level, f.field.surface->scaleWidth(), last, true), "")
            << "event " << event;
        // Closer than the shared rules allow: the stamina stops short of
        // 1.1 even after rounding.
        ASSERT_LT(f.level.xStamina, 1.1) << "event " << event;
    }
}

} // namespace
