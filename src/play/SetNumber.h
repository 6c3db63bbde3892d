// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace play {

// A play-state number used as a set or frame number: rounded to the nearest
// whole number, halves to the even one, as a 16-bit integer. Empty when it
// does not fit, so the caller skips what needed it.
inline std::optional<int> asInt16(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<std::int16_t>::min()
          && rounded <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<int>(rounded);
}

} // namespace play
