// SPDX-License-Identifier: MIT
#include "play/SpriteSet.h"

#include "display/core/DisplayError.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace play {

namespace {

std::optional<int> asInt16(double value)
{
    // Rounded as roundToPixel() rounds: halves to the even whole number.
    const long rounded = value > -65536.0 && value < 65536.0 ? std::lrint(value) : 65536L;
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() && rounded <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<int>(rounded);
}

// A play-state number as the state line writes it: the shortest decimal
// that reads back as the same double.
std::string number(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

int setNumber(const display::ImageListArray &iList, double animSet)
{
    const std::optional<int> n = asInt16(animSet);
    if (!n)
        throw display::DisplayError("there is no sprite set " + number(animSet));
    if (*n < 0 || *n >= iList.size())
        throw display::DisplayError("there is no sprite set " + std::to_string(*n));
    return *n;
}

} // namespace

const display::ImageList &spriteSet(const display::ImageListArray &iList, double animSet)
{
    return iList(setNumber(iList, animSet));
}

const display::Picture &spriteFrame(const display::ImageListArray &iList, double animSet, double frame)
{
    const int n = setNumber(iList, animSet);
    const display::ImageList &set = iList(n);
    const std::optional<int> k = asInt16(frame);
    const std::string inSet = " in sprite set " + std::to_string(n);
    if (!k)
        throw display::DisplayError("there is no frame " + number(frame) + inSet);
    if (*k < 1 || *k > set.count())
        throw display::DisplayError("there is no frame " + std::to_string(*k) + inSet);
    return set.item(*k);
}

} // namespace play
