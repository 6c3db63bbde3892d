// SPDX-License-Identifier: MIT
#pragma once

#include "display/core/DisplayError.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace display {

// Window layouts are given in twips, 1/1440 inch. We count 15 twips to a
// logical pixel on every screen; Qt's own high-DPI scaling enlarges the
// whole window on dense screens.
inline constexpr int TwipsPerPixel = 15;

inline constexpr float twipsFromPixels(double pixels)
{
    return static_cast<float>(pixels * TwipsPerPixel);
}

// `value` rounded to the nearest whole number, halves to the even one; none
// when that does not fit in 16 bits, or for not a number (the comparisons
// below are false for it).
inline std::optional<int> roundedToInt16(double value)
{
    // lrint() rounds halves to the even whole number (the current rounding
    // mode) and gives it as an integer, once the value is known to fit.
    const long rounded = value > -65536.0 && value < 65536.0 ? std::lrint(value) : 65536L;
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() && rounded <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<int>(rounded);
}

// Rounds a real coordinate to the nearest whole pixel, halves to the even
// one, so that places at half pixels do not all drift the same way.
//
// A place or size the window system could not hold is refused: X11 counts
// its pixels in 16 bits, and with both ends of a rectangle in that range
// its sums stay far from the limits of an int. Not a number is refused
// too.
inline int roundToPixel(double value)
{
    const std::optional<int> rounded = roundedToInt16(value);
    if (!rounded) {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        throw DisplayError("there is no pixel at " + std::string(text, end));
    }
    return *rounded;
}

inline int pixelsFromTwips(double twips)
{
    return roundToPixel(twips / TwipsPerPixel);
}

} // namespace display
