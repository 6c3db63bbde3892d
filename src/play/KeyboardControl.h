// SPDX-License-Identifier: MIT
#pragma once

#include "play/LevelState.h"

namespace play {

namespace Jump {
inline constexpr double Cost = 0.1;
inline constexpr double Boost = 0.333; // extra sideways speed in the direction of motion
inline constexpr int Speed = -10;
inline constexpr int ExhaustedBelow = -4;
inline constexpr int Exhausted = -6;
} // namespace Jump

// A key-down in the play window: Left and Right push the character by one
// pixel per tick, Up makes it jump at the cost of stamina. Keys change only
// speeds and stamina; the next physics tick shows the effect. Shift is of
// no account.
void keyboardControl(LevelState &level, int keyCode);

// Up: costs stamina; while some is left the character jumps, a little
// faster the way it is going. Running out stops any rise or fall in progress
// and leaves the stamina exhausted.
void jump(LevelState &level);

} // namespace play
