// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

namespace display {

// Window layouts are given in twips, 1/1440 inch. We count 15 twips to a
// logical pixel on every screen; Qt's own high-DPI scaling enlarges the
// whole window on dense screens.
inline constexpr int TwipsPerPixel = 15;

inline constexpr float twipsFromPixels(double pixels)
{
    return static_cast<float>(pixels * TwipsPerPixel);
}

// Rounds a real coordinate to the nearest whole pixel, halves to the even
// one, so that places at half pixels do not all drift the same way.
inline int roundToPixel(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

inline int pixelsFromTwips(double twips)
{
    return roundToPixel(twips / TwipsPerPixel);
}

} // namespace display
