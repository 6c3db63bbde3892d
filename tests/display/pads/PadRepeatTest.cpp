// SPDX-License-Identifier: MIT
#include "display/pads/PadRepeat.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using display::PadInput;
using display::PadInputs;
using display::PadPress;
using display::PadRepeat;

// Sets each listed input's bit through padBit; an input listed twice sets the same bit, and an
// empty list leaves nothing held.
PadInputs holding(std::initializer_list<PadInput> inputs)
{
    PadInputs held;
    for (PadInput input : inputs)
        held[display::padBit(input)] = true;
    return held;
}

// Times in milliseconds on a repeat of 500 ms delay and 40 ms interval.
class PadRepeatTest : public ::testing::Test
{
protected:
    // The first number is the delay before the first repeat, the second the gap between repeats,
    // as the timings below show.
    PadRepeat repeat{{500.0, 40.0}};
    const PadInputs right = holding({PadInput::DpadRight});
    const PadInputs none = {};
};

TEST_F(PadRepeatTest, PressGivesAKeyDownAtOnceThenRepeatsAfterTheDelay)
{
    // The flag in PadPress is false for the first press and true for a repeat.
    EXPECT_EQ(repeat.update(right, 1000.0), (std::vector<PadPress>{{PadInput::DpadRight, false}}));
    EXPECT_TRUE(repeat.update(right, 1499.0).empty()) << "before the delay";
    // Pressed at 1000, the first repeat is due at 1000 + 500 = 1500, then every 40: 1540, 1580.
    EXPECT_EQ(repeat.update(right, 1500.0), (std::vector<PadPress>{{PadInput::DpadRight, true}}));
    EXPECT_TRUE(repeat.update(right, 1539.0).empty()) << "before the interval";
    EXPECT_EQ(repeat.update(right, 1540.0), (std::vector<PadPress>{{PadInput::DpadRight, true}}));
    EXPECT_EQ(repeat.update(right, 1580.0), (std::vector<PadPress>{{PadInput::DpadRight, true}}));
}

TEST_F(PadRepeatTest, ReleaseStopsAtOnceAndTheNextPressStartsAfresh)
{
    repeat.update(right, 0.0);
    // update reports only presses, so letting go yields nothing, and the repeat due at 500 is
    // dropped.
    EXPECT_TRUE(repeat.update(none, 600.0).empty()) << "a repeat was due, but the input is let go";
    EXPECT_TRUE(repeat.update(none, 2000.0).empty());
    EXPECT_EQ(repeat.update(right, 2001.0), (std::vector<PadPress>{{PadInput::DpadRight, false}}));
    // The next repeat is due at 2001 + 500 = 2501.
    EXPECT_TRUE(repeat.update(right, 2400.0).empty()) << "the delay counts from the new press";
}

TEST_F(PadRepeatTest, ReadLateGivesOneRepeatNeverABurst)
{
    repeat.update(right, 0.0);
    // However many intervals have passed, a late read yields a single repeat.
    EXPECT_EQ(repeat.update(right, 5000.0).size(), 1u);
    // The next one comes an interval after the late one, not at once.
    EXPECT_TRUE(repeat.update(right, 5039.0).empty());
    // 5040 is 40 after the late read at 5000, so the next repeat counts from when the last one was
    // given.
    EXPECT_EQ(repeat.update(right, 5040.0).size(), 1u);
}

TEST_F(PadRepeatTest, EachInputRepeatsOnItsOwn)
{
    EXPECT_EQ(repeat.update(right, 0.0).size(), 1u);
    const PadInputs runAndJump = holding({PadInput::DpadRight, PadInput::A});
    // DpadRight keeps its rhythm from 0 and repeats at 500; A starts its own from 300.
    EXPECT_EQ(repeat.update(runAndJump, 300.0), (std::vector<PadPress>{{PadInput::A, false}}))
        << "a second input held does not restart the first";
    EXPECT_EQ(repeat.update(runAndJump, 500.0), (std::vector<PadPress>{{PadInput::DpadRight, true}}));
    // A's delay ends at 300 + 500 = 800, so its next repeat is at 840.
    EXPECT_EQ(repeat.update(holding({PadInput::A}), 800.0), (std::vector<PadPress>{{PadInput::A, true}}));
    EXPECT_TRUE(repeat.update(holding({PadInput::A}), 839.0).empty()) << "letting go of one leaves the other's rhythm";
}

TEST(PadRepeatTimingTest, NoTimingRepeatsOnceAtEveryUpdate)
{
    PadRepeat everyRead({0.0, 0.0});
    const PadInputs a = holding({PadInput::A});
    EXPECT_EQ(everyRead.update(a, 7.0), (std::vector<PadPress>{{PadInput::A, false}}));
    // With no delay and no interval every update after the first is a repeat, even at the same
    // time stamp.
    EXPECT_EQ(everyRead.update(a, 7.0), (std::vector<PadPress>{{PadInput::A, true}}));
    EXPECT_EQ(everyRead.update(a, 7.0), (std::vector<PadPress>{{PadInput::A, true}}));
}

} // namespace
