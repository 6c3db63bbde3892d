// SPDX-License-Identifier: MIT
#pragma once

#include "play/LevelState.h"
#include "play/SharedState.h"

#include <string>

namespace invariants {

// What the play state went through last. Each tick ends in a redraw, and
// the physics tick also keeps the box inside the edges, so more holds after
// them than after a key.
enum class After { Other, AnimationTick, PhysicsTick };

// The ranges the play state keeps whatever the player does:
//   - xAnimSet is 0, 2, 3 or 4;
//   - -6 <= xStamina < 1.1 (plus a rounding hair);
//   - xFrameStep is +1 or -1 once the play window has loaded;
//   - after a tick, xFrame is within 1..Count of the current set;
//   - after a physics tick, xPosY >= 0, and 0 <= xPosX <= ScaleWidth - 50
//     when the playfield is at least 50 pixels wide.
// Returns the rules the state breaks, one per line; empty when all hold.
// The unit tests of the rules check them on the bare play state, the soak
// and the fuzzer through the scripted driver (Invariants).
std::string playBreaks(const play::SharedState &mShared, const play::LevelState &level, double scaleWidth,
                       After last, bool playLoaded);

} // namespace invariants
