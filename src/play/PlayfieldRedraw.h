// SPDX-License-Identifier: MIT
#pragma once

#include "play/SharedState.h"

namespace display {
class ImageListArray;
class PictureBox;
} // namespace display

namespace play {

// The square restored from the background where the sprite was drawn last;
// every frame fits inside it.
inline constexpr int RepairSquare = 100;

// Brings the playfield in line with the play state. When the position, set
// or frame differs from what was drawn last, the old place is repaired from
// the playfield's background picture, the record is brought up to date and
// the current frame is ANDed onto the playfield, so white frame pixels leave
// the background as it is. A frame number beyond the set is lowered to the
// set's last frame first. Each step that the display refuses is skipped.
void redrawPlayfield(SharedState &mShared, display::PictureBox &Picture1, const display::ImageListArray &iList);

} // namespace play
