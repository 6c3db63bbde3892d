// SPDX-License-Identifier: MIT
#include "play/SpriteSet.h"

#include "display/core/DisplayError.h"
#include "display/core/Units.h"

#include <charconv>
#include <optional>
#include <string>

namespace play {

namespace {

// A play-state number as the state line writes it: the shortest decimal
// that reads back as the same double.
std::string number(double value)
{
    // The shortest decimal of a double is at most 24 characters, so 32 always hold it.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// The first message writes the number unrounded because it did not fit 16 bits (70000 stays
// "70000"). The second writes it rounded: with five sets, 4.6 rounds to 5, which is past the last
// index, 4.
int setNumber(const display::ImageListArray &iList, double animSet)
{
    const std::optional<int> n = display::roundedToInt16(animSet);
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

// Sets are indexed from 0, but frames run from 1 to the set's count. A frame of 2.5 rounds to 2,
// and a frame of 0 is refused.
const display::Picture &spriteFrame(const display::ImageListArray &iList, double animSet, double frame)
{
    const int n = setNumber(iList, animSet);
    const display::ImageList &set = iList(n);
    const std::optional<int> k = display::roundedToInt16(frame);
    // The set's number is put into both frame messages.
    const std::string inSet = " in sprite set " + std::to_string(n);
    if (!k)
        throw display::DisplayError("there is no frame " + number(frame) + inSet);
    if (*k < 1 || *k > set.count())
        throw display::DisplayError("there is no frame " + std::to_string(*k) + inSet);
    return set.item(*k);
}

} // namespace play
