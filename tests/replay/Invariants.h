// SPDX-License-Identifier: MIT
#pragma once

#include "Command.h"
#include "StateLine.h"

#include <string>

namespace replay {

class Driver;

// The ranges the play state and the menu keep whatever the script does.
// After every command, check() looks at the driver's state:
//   - xAnimSet is 0, 2, 3 or 4;
//   - -6 <= xStamina < 1.1 (plus a rounding hair);
//   - xFrameStep is +1 or -1 once the play window has loaded;
//   - after a tick (each ends in a redraw), xFrame is within 1..Count of
//     the current set;
//   - after a physics tick, xPosY >= 0, and 0 <= xPosX <= ScaleWidth - 50
//     when the playfield is at least 50 pixels wide;
//   - xMenuSelect is 0..3 and the cursor's top is 176 + 70 * xMenuSelect.
class Invariants
{
public:
    // The rules the state breaks after `command` ran (`ran`: it was carried
    // out, not refused), one per line; empty when all hold.
    std::string check(const Driver &driver, const Command &command, bool ran);
    // The same for a state line of a game that has not ended.
    std::string check(const StateLine &s, const Command &command, bool ran);

private:
    bool m_playLoaded = false;
};

} // namespace replay
