// SPDX-License-Identifier: MIT
#pragma once

#include "play/LevelState.h"
#include "play/SharedState.h"

#include <functional>

namespace display {
class ImageListArray;
}

namespace play {

namespace Animation {
inline constexpr int LoopingSet = 4;
inline constexpr double Recovery = 0.1;
inline constexpr int RecoveryStopsAt = 1;
} // namespace Animation

// Steps the frame through a set of `count` pictures: the running set loops,
// every other set runs forwards to its last frame and back to its first,
// showing each end twice.
void stepFrame(SharedState &mShared, LevelState &level, int count);

// Stamina comes back a little on every animation tick until it reaches 1.
void recoverStamina(LevelState &level);

// One animation tick: step the frame within the current set, redraw, then
// let the stamina recover.
void animationTick(SharedState &mShared, LevelState &level, const display::ImageListArray &iList,
                   const std::function<void()> &redrawSprite);

} // namespace play
