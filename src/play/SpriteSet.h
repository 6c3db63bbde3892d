// SPDX-License-Identifier: MIT
#pragma once

#include "display/pictures/ImageList.h"

namespace play {

// The sprite sets as the play state picks them: xAnimSet names a set of
// iList and xFrame a frame in it, counted from 1. Each number is rounded to
// the nearest whole one, halves to the even one, as a 16-bit integer. A
// number that does not fit, or names no set or frame, raises DisplayError,
// so the caller skips what needed it.

// The image list of sprite set `animSet`.
const display::ImageList &spriteSet(const display::ImageListArray &iList, double animSet);

// Frame `frame` of sprite set `animSet`.
const display::Picture &spriteFrame(const display::ImageListArray &iList, double animSet, double frame);

} // namespace play
