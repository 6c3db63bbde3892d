// SPDX-License-Identifier: MIT
#include "play/StartUp.h"

namespace play {

void startUp(SharedState &mShared, LevelState &level)
{
    mShared.xPosX = 0;
    mShared.xPosY = 0;
    mShared.xAnimSet = 0;
    // Frames count from 1, so frame 0, the starting value, would name no frame.
    mShared.xFrame = 1;
    level.xFrameStep = 1;
}

} // namespace play
