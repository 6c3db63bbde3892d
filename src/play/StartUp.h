// SPDX-License-Identifier: MIT
#pragma once

#include "play/LevelState.h"
#include "play/SharedState.h"

namespace play {

// The start-up of the play state, run by the play window's Load: the
// character starts at the top-left corner, standing, at frame 1 stepping
// forwards. Speeds, stamina and the record of the last redraw carry over.
void startUp(SharedState &mShared, LevelState &level);

} // namespace play
