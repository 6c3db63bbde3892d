// SPDX-License-Identifier: MIT
#include "play/Physics.h"

#include "display/controls/PictureBox.h"
#include "display/windows/Form.h"

#include <cmath>

namespace play {

namespace {

// The floor and the right edge are worked out in single precision, as the
// playfield reports its size; the values are whole pixels, so exact.
double floorTop(float scaleHeight)
{
    return static_cast<double>(scaleHeight - static_cast<float>(Physics::BoxSize));
}

double rightmostLeft(float scaleWidth)
{
    return static_cast<double>(scaleWidth - static_cast<float>(Physics::BoxSize));
}

} // namespace

void applyGravityOrLanding(SharedState &mShared, LevelState &level, float scaleHeight)
{
    const double bottom = mShared.xPosY + Physics::BoxSize;
    // A box whose bottom lies exactly on the floor gets neither gravity nor a correction. A box
    // that has sunk below the floor is set on top of it and its vertical speed is stopped.
    if (bottom < scaleHeight) {
        level.xVelY = level.xVelY + Physics::Gravity;
    } else if (bottom > scaleHeight) {
        mShared.xPosY = floorTop(scaleHeight);
        level.xVelY = 0;
    }
}

void chooseAnimationSet(SharedState &mShared, LevelState &level)
{
    // Falling (positive vertical speed) picks set 3 and rising picks set 2. When StandingFactor
    // times the horizontal speed truncates to zero, the drift is snapped to 0 and set 0 is used.
    // Otherwise set 4, the looping running set, is chosen.
    if (level.xVelY > 0) {
        mShared.xAnimSet = 3;
    } else if (level.xVelY < 0) {
        mShared.xAnimSet = 2;
    } else if (std::trunc(Physics::StandingFactor * level.xVelX) == 0) {
        level.xVelX = 0;
        mShared.xAnimSet = 0;
    } else {
        mShared.xAnimSet = 4;
    }
}

void moveBox(SharedState &mShared, const LevelState &level)
{
    mShared.xPosY = mShared.xPosY + level.xVelY;
    mShared.xPosX = mShared.xPosX + level.xVelX;
}

void keepInsideEdges(SharedState &mShared, LevelState &level, float scaleWidth)
{
    // Only the top, left and right edges are clamped here, each one stopping the speed across it.
    // The floor is handled by applyGravityOrLanding on the next tick.
    if (mShared.xPosY < 0) {
        mShared.xPosY = 0;
        level.xVelY = 0;
    }
    if (mShared.xPosX < 0) {
        mShared.xPosX = 0;
        level.xVelX = 0;
    }
    if (mShared.xPosX > rightmostLeft(scaleWidth)) {
        mShared.xPosX = rightmostLeft(scaleWidth);
        level.xVelX = 0;
    }
}

void applyDrag(LevelState &level)
{
    // Both speeds shrink by the same factor on each tick, so a push from a key fades unless it is
    // repeated.
    level.xVelX = level.xVelX * Physics::Drag;
    level.xVelY = level.xVelY * Physics::Drag;
}

void physicsTick(SharedState &mShared, LevelState &level, const display::PictureBox &field,
                 display::Form &window, StaminaCaption &caption, const std::function<void()> &redrawSprite)
{
    // Order matters. Landing first makes a box that lands choose by its horizontal speed alone.
    // The caption shows the stamina before this tick's move. Clamping follows the move. Drag comes
    // after, so the next move uses the damped speeds, and the redraw last shows the final
    // position.
    applyGravityOrLanding(mShared, level, field.scaleHeight());
    chooseAnimationSet(mShared, level);
    window.setCaption(caption.text(level.xStamina));
    moveBox(mShared, level);
    keepInsideEdges(mShared, level, field.scaleWidth());
    applyDrag(level);
    redrawSprite();
}

} // namespace play
