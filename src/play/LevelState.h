// SPDX-License-Identifier: MIT
#pragma once

namespace play {

// The four play-state numbers that belong to the play window object. They
// keep their values when the window closes and opens again.
struct LevelState
{
    double xVelY = 0;      // vertical speed, pixels per physics tick, positive downwards
    double xVelX = 0;      // horizontal speed, positive to the right
    double xFrameStep = 0; // +1 or -1: the way the frame number steps
    double xStamina = 0;   // stamina for jumping; shown in the caption
};

} // namespace play
