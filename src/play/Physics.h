// SPDX-License-Identifier: MIT
#pragma once

#include "play/LevelState.h"
#include "play/SharedState.h"
#include "play/StaminaText.h"

#include <functional>

namespace display {
class Form;
class PictureBox;
} // namespace display

namespace play {

// The physics of the sprite box, 50 x 50 pixels with its top-left corner at
// (xPosX, xPosY). Everything is per tick: nothing here measures time.
namespace Physics {
inline constexpr int Gravity = 2;
inline constexpr int BoxSize = 50;
inline constexpr int StandingFactor = 3;
inline constexpr double Drag = 9.0 / 10.0;
} // namespace Physics

// Above the floor gravity speeds the fall; below it the box is put on the
// floor and stops falling. Exactly on the floor nothing changes.
void applyGravityOrLanding(SharedState &mShared, LevelState &level, float scaleHeight);

// Falling, rising, standing (a crawl too slow to show is stopped) or running.
void chooseAnimationSet(SharedState &mShared, LevelState &level);

void moveBox(SharedState &mShared, const LevelState &level);

// The box stops at the top, left and right edges; the floor is left to the
// next tick's landing.
void keepInsideEdges(SharedState &mShared, LevelState &level, float scaleWidth);

// The drag slows both speeds each tick.
void applyDrag(LevelState &level);

// One physics tick on the playfield `field`, showing the stamina in the
// caption of `window` (written by `caption`), then redrawing the sprite.
void physicsTick(SharedState &mShared, LevelState &level, const display::PictureBox &field,
                 display::Form &window, StaminaCaption &caption, const std::function<void()> &redrawSprite);

} // namespace play
