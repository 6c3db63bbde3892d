// SPDX-License-Identifier: MIT
#include "StateLine.h"

#include <array>
#include <charconv>

namespace replay {

// std::to_chars with no format or precision writes the shortest text that reads back exactly. If
// it ever fails, the state line shows "?" instead of a wrong number.
std::string shortestDecimal(double value)
{
    std::array<char, 64> text{};
    const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc())
        return "?";
    return std::string(text.data(), end);
}

namespace {

// None, and any value outside the enum, fall through to "none".
const char *focusName(StateLine::Focus focus)
{
    switch (focus) {
    case StateLine::Focus::Picture1:
        return "Picture1";
    case StateLine::Focus::pBar:
        return "pBar";
    case StateLine::Focus::None:
        break;
    }
    return "none";
}

} // namespace

std::string StateLine::format() const
{
    std::string line;
    // Each pair after the first is preceded by one blank, so the line has no leading or trailing
    // blank.
    const auto number = [&line](const char *name, double value) {
        if (!line.empty())
            line += ' ';
        line += name;
        line += '=';
        line += shortestDecimal(value);
    };
    number("xPosX", xPosX);
    number("xPosY", xPosY);
    number("xLastX", xLastX);
    number("xLastY", xLastY);
    number("xLastSet", xLastSet);
    number("xLastFrame", xLastFrame);
    number("xFrame", xFrame);
    number("xAnimSet", xAnimSet);
    number("xVelY", xVelY);
    number("xVelX", xVelX);
    number("xFrameStep", xFrameStep);
    number("xStamina", xStamina);
    // The brackets mark where the caption starts and ends, so an empty caption, or one with
    // blanks, still shows as one field.
    line += " caption=[" + caption + "]";
    // The order of these appends is the line's fixed order. Moving or adding a field changes every
    // line that two runs compare.
    line += " xMenuSelect=" + std::to_string(xMenuSelect);
    number("cursorTop", cursorTop);
    line += menuMinimized ? " menu=minimized" : " menu=normal";
    line += playOpen ? " play=open" : " play=closed";
    line += std::string(" focus=") + focusName(focus);
    number("ScaleWidth", scaleWidth);
    number("ScaleHeight", scaleHeight);
    line += " beeps=" + std::to_string(beeps);
    line += " paints=" + std::to_string(paints);
    return line;
}

} // namespace replay
