// SPDX-License-Identifier: MIT
#pragma once

#include "SetNumber.h"
#include "display/DisplayError.h"
#include "display/ImageList.h"

namespace play {

// The image list of animation set `animSet`, as the animation tick and the
// redraw pick it: the set number rounded to a 16-bit integer. Raises
// DisplayError when the number does not fit or names no list.
inline const display::ImageList &spriteSet(const display::ImageListArray &iList, double animSet)
{
    const std::optional<int> n = asInt16(animSet);
    if (!n)
        throw display::DisplayError("overflow: animation set out of range");
    return iList(*n);
}

} // namespace play
