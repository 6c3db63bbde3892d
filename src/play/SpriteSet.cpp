// SPDX-License-Identifier: MIT
#include "SpriteSet.h"

#include "display/DisplayError.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace play {

namespace {

std::optional<int> asInt16(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<std::int16_t>::min()
          && rounded <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<int>(rounded);
}

} // namespace

const display::ImageList &spriteSet(const display::ImageListArray &iList, double animSet)
{
    const std::optional<int> n = asInt16(animSet);
    if (!n)
        throw display::DisplayError("overflow: animation set out of range");
    return iList(*n);
}

const display::Picture &spriteFrame(const display::ImageListArray &iList, double animSet, double frame)
{
    const display::ImageList &set = spriteSet(iList, animSet);
    const std::optional<int> k = asInt16(frame);
    if (!k)
        throw display::DisplayError("overflow: frame out of range");
    return set.item(*k);
}

} // namespace play
