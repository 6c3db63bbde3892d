// SPDX-License-Identifier: MIT
// The state line: numbers that read back as the same doubles, every field
// in its fixed place, and a line read back into the state it shows.
#include "app/script/StateLine.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

using casenames::PrintTo;

// Holds a value and the exact text shortestDecimal must write for it.
struct DecimalCase
{
    const char *name;
    double value;
    const char *text;
};

class ShortestDecimal : public ::testing::TestWithParam<DecimalCase>
{
};

// The text must match and must also read back through strtod as the same double. The sign is
// checked separately because -0.0 == 0.0, so only signbit tells "-0" from "0".
TEST_P(ShortestDecimal, ReadsBackAsTheSameDouble)
{
    const std::string text = replay::shortestDecimal(GetParam().value);
    EXPECT_EQ(text, GetParam().text);
    const double back = std::strtod(text.c_str(), nullptr);
    EXPECT_EQ(back, GetParam().value);
    EXPECT_EQ(std::signbit(back), std::signbit(GetParam().value));
}

// Whole values get no fraction, for example 300 becomes "300". 0.1 + 0.2 needs 17 significant
// digits to read back, while 0.9 * 0.9 is expected to read back from just "0.81". A tiny residue
// keeps exponent form.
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

// A state in play, with most fields away from their defaults.
replay::StateLine aStateInPlay()
{
    // xVelX is 0.1 + 0.2 so that the line needs the 17-digit form, and the caption "-.1" starts
    // with a sign a number parser could take.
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
    return s;
}

// Fields come in a fixed order, under the line's own names: ScaleWidth is capitalised although the
// member is scaleWidth. Flags are written as words (minimized/normal, open/closed), focus by name,
// and the caption between brackets.
TEST(StateLineFormat, PutsEveryFieldInItsPlace)
{
    const replay::StateLine s = aStateInPlay();
    EXPECT_EQ(s.format(),
              "xPosX=6.861894039 xPosY=300 xLastX=6.5 xLastY=300 xLastSet=4 xLastFrame=2 xFrame=3 "
              "xAnimSet=0 xVelY=-10 xVelX=0.30000000000000004 xFrameStep=-1 xStamina=-0.1 "
              "caption=[-.1] xMenuSelect=0 cursorTop=176 menu=minimized play=open focus=pBar "
              "ScaleWidth=486 ScaleHeight=350 beeps=2 paints=17");
}

// With only cursorTop set, every number is 0, the caption is the empty [], the menu is normal,
// play is closed and focus is none.
TEST(StateLineFormat, AtProgramStartShowsAClosedPlayWindow)
{
    replay::StateLine s;
    s.cursorTop = 176;
    EXPECT_EQ(s.format(),
              "xPosX=0 xPosY=0 xLastX=0 xLastY=0 xLastSet=0 xLastFrame=0 xFrame=0 xAnimSet=0 "
              "xVelY=0 xVelX=0 xFrameStep=0 xStamina=0 caption=[] xMenuSelect=0 cursorTop=176 "
              "menu=normal play=closed focus=none ScaleWidth=0 ScaleHeight=0 beeps=0 paints=0");
}

// The caption is written inside the brackets exactly as it is, so its leading blank stays.
TEST(StateLineFormat, KeepsTheBlankInFrontOfTheStamina)
{
    replay::StateLine s;
    s.caption = " 1.1";
    const std::string line = s.format();
    EXPECT_NE(line.find(" caption=[ 1.1] "), std::string::npos) << line;
}

// Parsing the line and formatting it again must give the identical line, which covers every field
// at once.
TEST(StateLineParse, ReadsBackEveryFieldItsLineShows)
{
    const replay::StateLine s = aStateInPlay();
    const replay::ParsedState parsed = replay::StateLine::parse(s.format());
    ASSERT_TRUE(parsed.state) << parsed.error;
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.state->format(), s.format());
    EXPECT_EQ(parsed.state->xVelX, 0.1 + 0.2) << "the shortest decimal reads back as the same double";
    EXPECT_EQ(parsed.state->focus, replay::StateLine::Focus::pBar);
    EXPECT_TRUE(parsed.state->menuMinimized);
    EXPECT_EQ(parsed.state->paints, 17);
}

// A caption may hold "]", "[]" or text that looks like a field. Parsing must keep such a caption
// whole, and xMenuSelect must stay 0 rather than take the 3 that "a] xMenuSelect=3 b" holds.
TEST(StateLineParse, ACaptionKeepsItsBlanksAndBrackets)
{
    for (const char *caption : {"", " 1.1", "Form1", "a] xMenuSelect=3 b", "[]"}) {
        replay::StateLine s;
        s.caption = caption;
        const replay::ParsedState parsed = replay::StateLine::parse(s.format());
        ASSERT_TRUE(parsed.state) << parsed.error;
        EXPECT_EQ(parsed.state->caption, caption);
        EXPECT_EQ(parsed.state->xMenuSelect, 0) << caption;
    }
}

// Negative zero is written as "-0" and must come back with its sign.
TEST(StateLineParse, ANegativeZeroKeepsItsSign)
{
    replay::StateLine s;
    s.xVelX = -0.0;
    const replay::ParsedState parsed = replay::StateLine::parse(s.format());
    ASSERT_TRUE(parsed.state) << parsed.error;
    EXPECT_TRUE(std::signbit(parsed.state->xVelX));
}

// A line cut off anywhere before the last field's value, as a full disk or
// a killed program leaves it, is an error, never a shorter state.
TEST(StateLineParse, ALineCutOffIsAnError)
{
    const std::string line = aStateInPlay().format();
    // lastValue is the length just past " paints=". The longest prefix tried therefore ends with
    // an empty paints value, and length 0 is the Empty case below.
    const std::size_t lastValue = line.rfind(" paints=") + std::string(" paints=").size();
    for (std::size_t length = 0; length <= lastValue; ++length) {
        const replay::ParsedState parsed = replay::StateLine::parse(line.substr(0, length));
        EXPECT_FALSE(parsed.state) << line.substr(0, length);
        EXPECT_NE(parsed.error, "") << line.substr(0, length);
    }
}

// value gives one field's text as the line writes it, brackets included for the caption. It gives
// nullopt for unknown names and for member spellings such as scaleWidth.
TEST(StateLineValue, GivesOneFieldAsTheLineWritesIt)
{
    const replay::StateLine s = aStateInPlay();
    EXPECT_EQ(s.value("xVelX"), "0.30000000000000004");
    EXPECT_EQ(s.value("caption"), "[-.1]");
    EXPECT_EQ(s.value("menu"), "minimized");
    EXPECT_EQ(s.value("focus"), "pBar");
    EXPECT_EQ(s.value("ScaleWidth"), "486");
    EXPECT_EQ(s.value("scaleWidth"), std::nullopt) << "the line's names, not the members'";
    EXPECT_EQ(s.value("ended"), std::nullopt);
}

// error is the full expected message, which is compared exactly and not as a part.
struct BadStateLine
{
    const char *name;
    std::string line;
    const char *error;
};

// The line of aStateInPlay() with `from` replaced by `to`.
std::string changed(const std::string &from, const std::string &to)
{
    std::string line = aStateInPlay().format();
    const std::size_t at = line.find(from);
    // If from is not in the line, the result is "(no ...)", which fails with the 'xPosX=' error. A
    // mistyped case then shows a mismatched message instead of passing.
    return at == std::string::npos ? "(no " + from + ")" : line.replace(at, from.size(), to);
}

class StateLineParseErrors : public ::testing::TestWithParam<BadStateLine>
{
};

// A bad line must give both no state and exactly the stated message.
TEST_P(StateLineParseErrors, SayWhatIsWrongAndGiveNoState)
{
    const replay::ParsedState parsed = replay::StateLine::parse(GetParam().line);
    EXPECT_FALSE(parsed.state);
    EXPECT_EQ(parsed.error, GetParam().error);
}

// Fields are read in order, each after one blank, so a missing, swapped or double-blanked field
// fails at the first place that differs. The quoted rest of the line is at most 24 characters in
// these messages: ' xLastSet=4 xLastFrame=2' and ' xVelX=0.300000000000000' are both 24 long,
// while '  beeps=2 paints=17' is shorter because the line ends there. Counts must be whole numbers
// in range, so 2.5 and a 20-digit number are refused alike.
INSTANTIATE_TEST_SUITE_P(
    Lines, StateLineParseErrors,
    ::testing::Values(
        BadStateLine{"Empty", "", "not a state line: 'xPosX=' expected at the end"},
        BadStateLine{"Ended", "ended", "not a state line: 'xPosX=' expected at 'ended'"},
        BadStateLine{"FieldMissing", changed(" xLastY=300", ""),
                "not a state line: 'xLastY=' expected at ' xLastSet=4 xLastFrame=2'"},
        BadStateLine{"FieldsSwapped", changed("xVelY=-10 xVelX=0.30000000000000004", "xVelX=0.30000000000000004 xVelY=-10"),
                "not a state line: 'xVelY=' expected at ' xVelX=0.300000000000000'"},
        BadStateLine{"NotANumber", changed("xPosY=300", "xPosY=3OO"), "not a state line: xPosY: '3OO' is not a number"},
        BadStateLine{"NumberWithTail", changed("xPosY=300", "xPosY=300px"), "not a state line: xPosY: '300px' is not a number"},
        BadStateLine{"NoNumber", changed("xPosY=300", "xPosY="), "not a state line: xPosY: '' is not a number"},
        BadStateLine{"FractionalCount", changed("beeps=2", "beeps=2.5"), "not a state line: beeps: '2.5' is not a whole number"},
        BadStateLine{"CountOutOfRange", changed("paints=17", "paints=99999999999999999999"),
                "not a state line: paints: '99999999999999999999' is not a whole number"},
        BadStateLine{"CaptionWithoutBrackets", changed("caption=[-.1]", "caption=-.1"),
                "not a state line: caption: '-.1' is not a text in brackets"},
        BadStateLine{"UnknownWord", changed("menu=minimized", "menu=hidden"),
                "not a state line: menu: 'hidden' is neither normal nor minimized"},
        BadStateLine{"UnknownFocus", changed("focus=pBar", "focus=Picture2"),
                "not a state line: focus: 'Picture2' is not none, Picture1 or pBar"},
        BadStateLine{"TextAfterTheLastField", changed("paints=17", "paints=17 extra=1"),
                "not a state line: ' extra=1' after its last field"},
        BadStateLine{"DoubleBlank", changed(" beeps=2", "  beeps=2"), "not a state line: 'beeps=' expected at '  beeps=2 paints=17'"}),
    casenames::byName);

} // namespace
