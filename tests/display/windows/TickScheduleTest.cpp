// SPDX-License-Identifier: MIT
// Timers keep the game's 1/64 s grid; nothing here waits on a clock.
#include "display/windows/TickSchedule.h"

#include <gtest/gtest.h>

using display::TickSchedule;

TEST(TickSchedule, ShortIntervalsAreStretchedToOneSixtyFourthOfASecond)
{
    EXPECT_DOUBLE_EQ(TickSchedule(1).period(), 15.625);
    EXPECT_DOUBLE_EQ(TickSchedule(0).period(), 15.625);
    EXPECT_DOUBLE_EQ(TickSchedule(15).period(), 15.625);
    EXPECT_DOUBLE_EQ(TickSchedule(100).period(), 100);
}

TEST(TickSchedule, OnTimeEventsStayOnAnExactGrid)
{
    TickSchedule schedule(1);
    // Firing each event exactly when due, 64 events take exactly a second.
    for (int n = 0; n < 64; ++n)
        schedule.fired(schedule.nextDue());
    EXPECT_DOUBLE_EQ(schedule.nextDue(), 1000 + 15.625);
}

TEST(TickSchedule, WaitsAreWholeMillisecondsRoundedUp)
{
    TickSchedule schedule(1);
    EXPECT_EQ(schedule.delayFrom(0), 16);
    schedule.fired(16);
    EXPECT_DOUBLE_EQ(schedule.nextDue(), 31.25);
    EXPECT_EQ(schedule.delayFrom(16), 16);
    EXPECT_EQ(schedule.delayFrom(40), 0) << "a late timer fires at once";
}

TEST(TickSchedule, ALateTimerFiresOnceAndDoesNotCatchUp)
{
    TickSchedule schedule(100);
    schedule.fired(450); // the events due at 200, 300 and 400 were missed
    EXPECT_DOUBLE_EQ(schedule.nextDue(), 500);
}
