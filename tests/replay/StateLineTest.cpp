// SPDX-License-Identifier: MIT
// The state line: numbers that read back as the same doubles, and every
// field in its fixed place.
#include "CaseNames.h"
#include "StateLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

using casenames::PrintTo;

struct DecimalCase
{
    const char *name;
    double value;
    const char *text;
};

class ShortestDecimal : public ::testing::TestWithParam<DecimalCase>
{
};

// Checks the exact text, then that strtod reads it back to the same double, then the sign bit. The
// sign check is needed because EXPECT_EQ counts 0.0 and -0.0 as equal, so only signbit tells "-0"
// from "0".
TEST_P(ShortestDecimal, ReadsBackAsTheSameDouble)
{
    const std::string text = replay::shortestDecimal(GetParam().value);
    EXPECT_EQ(text, GetParam().text);
    const double back = std::strtod(text.c_str(), nullptr);
    EXPECT_EQ(back, GetParam().value);
    EXPECT_EQ(std::signbit(back), std::signbit(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(
    Values, ShortestDecimal,
    ::testing::Values(DecimalCase{"Zero", 0.0, "0"}, DecimalCase{"NegativeZero", -0.0, "-0"},
                      DecimalCase{"WholeNumber", 300, "300"}, DecimalCase{"NegativeWhole", -6, "-6"},
                      DecimalCase{"OneTenth", 0.1, "0.1"},
                      DecimalCase{"SumThatIsNotThreeTenths", 0.1 + 0.2, "0.30000000000000004"},
                      DecimalCase{"StaminaAtItsTop", 1.0999999999999999, "1.0999999999999999"},
                      DecimalCase{"StaminaAfterExhaustion", -3.900000000000007, "-3.900000000000007"},
                      DecimalCase{"DragProduct", 0.9 * 0.9, "0.81"},
                      DecimalCase{"FallAfterThreeTicks", 11.42, "11.42"},
                      DecimalCase{"ResidueWithExponent", 2.7755575615628914e-17, "2.7755575615628914e-17"}),
    casenames::byName);

// Every field gets its own value, so a field dropped, swapped or misnamed shows in the comparison.
// Doubles print in their shortest form that reads back, so xVelX gives 0.30000000000000004. The
// caption sits in brackets, and the booleans and the focus print as words.
TEST(StateLineFormat, PutsEveryFieldInItsPlace)
{
    replay::StateLine s;
    s.xPosX = 6.861894039;
    s.xPosY = 300;
    s.xLastX = 6.5;
    s.xLastY = 300;
    s.xLastSet = 4;
    s.xLastFrame = 2;
    s.xFrame = 3;
    s.xAnimSet = 0;
    s.xVelY = -10;
    s.xVelX = 0.1 + 0.2;
    s.xFrameStep = -1;
    s.xStamina = -0.1;
    s.caption = "-.1";
    s.xMenuSelect = 0;
    s.cursorTop = 176;
    s.menuMinimized = true;
    s.playOpen = true;
    s.focus = replay::StateLine::Focus::pBar;
    s.scaleWidth = 486;
    s.scaleHeight = 350;
    s.beeps = 2;
    s.paints = 17;
    EXPECT_EQ(s.format(),
              "xPosX=6.861894039 xPosY=300 xLastX=6.5 xLastY=300 xLastSet=4 xLastFrame=2 xFrame=3 "
              "xAnimSet=0 xVelY=-10 xVelX=0.30000000000000004 xFrameStep=-1 xStamina=-0.1 "
              "caption=[-.1] xMenuSelect=0 cursorTop=176 menu=minimized play=open focus=pBar "
              "ScaleWidth=486 ScaleHeight=350 beeps=2 paints=17");
}

// A fresh StateLine prints zeros, an empty caption, menu=normal, play=closed and focus=none. Only
// cursorTop is set here, to 176, the cursor's place for the first menu entry.
TEST(StateLineFormat, AtProgramStartShowsAClosedPlayWindow)
{
    replay::StateLine s;
    s.cursorTop = 176;
    EXPECT_EQ(s.format(),
              "xPosX=0 xPosY=0 xLastX=0 xLastY=0 xLastSet=0 xLastFrame=0 xFrame=0 xAnimSet=0 "
              "xVelY=0 xVelX=0 xFrameStep=0 xStamina=0 caption=[] xMenuSelect=0 cursorTop=176 "
              "menu=normal play=closed focus=none ScaleWidth=0 ScaleHeight=0 beeps=0 paints=0");
}

// The caption is printed as it is, not trimmed, so its leading blank stays inside the brackets.
TEST(StateLineFormat, KeepsTheBlankInFrontOfTheStamina)
{
    replay::StateLine s;
    s.caption = " 1.1";
    const std::string line = s.format();
    EXPECT_NE(line.find(" caption=[ 1.1] "), std::string::npos) << line;
}

} // namespace
