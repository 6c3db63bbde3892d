// SPDX-License-Identifier: MIT
#include "play/KeyboardControl.h"

#include "display/core/KeyCodes.h"

namespace play {

namespace {

double sign(double value)
{
    // The result is -1, 0 or +1, so a character standing still gets no sideways boost from a jump.
    return (value > 0) - (value < 0);
}

} // namespace

void keyboardControl(LevelState &level, int keyCode)
{
    switch (keyCode) {
    case display::Key::Up:
        jump(level);
        break;
    case display::Key::Down:
        break;
    case display::Key::Left:
        level.xVelX = level.xVelX - 1;
        break;
    case display::Key::Right:
        level.xVelX = level.xVelX + 1;
        break;
    default:
        break;
    }
}

void jump(LevelState &level)
{
    // From stamina 0, the cost gives -0.1, which is above -6, so the character jumps with a
    // vertical speed of -10. From -4.05, the cost gives -4.15, which is below -4, so the rise is
    // cancelled and the stamina drops to -6. At -6, the cost gives -6.1, so there is no jump, and
    // the check below resets the stamina to -6.
    level.xStamina = level.xStamina - Jump::Cost;
    if (level.xStamina > Jump::Exhausted) {
        level.xVelX = level.xVelX + Jump::Boost * sign(level.xVelX);
        level.xVelY = Jump::Speed;
        if (level.xStamina < Jump::ExhaustedBelow) {
            level.xVelY = 0;
            level.xStamina = Jump::Exhausted;
        }
    }
    if (level.xStamina < Jump::ExhaustedBelow)
        level.xStamina = Jump::Exhausted;
}

} // namespace play
