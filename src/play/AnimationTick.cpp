// SPDX-License-Identifier: MIT
#include "play/AnimationTick.h"

#include "play/SpriteSet.h"

namespace play {

void stepFrame(SharedState &mShared, LevelState &level, int count)
{
    // With count 3 on a set that does not loop, the frames run 1, 2, 3. The next step gives 4,
    // which is pulled back to 3 with the step set to -1, so 3 shows twice. Then come 2 and 1, and
    // 0 is pulled back to 1 with the step +1. On the looping set, 4 goes straight to 1.
    mShared.xFrame = mShared.xFrame + level.xFrameStep;
    if (mShared.xFrame > count) {
        if (mShared.xAnimSet == Animation::LoopingSet) {
            mShared.xFrame = 1;
            level.xFrameStep = 1;
        } else {
            mShared.xFrame = count;
            level.xFrameStep = -1;
        }
    }
    if (mShared.xFrame < 1) {
        mShared.xFrame = 1;
        level.xFrameStep = 1;
    }
}

void recoverStamina(LevelState &level)
{
    // Recovery adds 0.1 while the stamina is below 1, so it can pass 1 by up to one step: 0.95
    // becomes 1.05.
    if (level.xStamina < Animation::RecoveryStopsAt)
        level.xStamina = level.xStamina + Animation::Recovery;
}

void animationTick(SharedState &mShared, LevelState &level, const display::ImageListArray &iList,
                   const std::function<void()> &redrawSprite)
{
    stepFrame(mShared, level, spriteSet(iList, mShared.xAnimSet).count());
    redrawSprite();
    recoverStamina(level);
}

} // namespace play
