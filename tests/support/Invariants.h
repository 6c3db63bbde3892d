// SPDX-License-Identifier: MIT
#pragma once

#include "app/script/Command.h"
#include "app/script/StateLine.h"

#include <string>

namespace replay {

class Driver;

// The ranges the play state and the menu keep whatever the script does.
// After every command, check() looks at the driver's state: the play
// state's rules (PlayInvariants.h), with the command that ran, and
//   - xMenuSelect is 0..3 and the cursor's top is 176 + 70 * xMenuSelect.
// The soak and the fuzzer run it after every command.
class Invariants
{
public:
    // The rules the state breaks after `command` ran (`ran`: it was carried
    // out, not refused), one per line with the state line; empty when all
    // hold.
    std::string check(const Driver &driver, const Command &command, bool ran);
    // The same for a state line of a game that has not ended.
    std::string check(const StateLine &s, const Command &command, bool ran);

private:
    bool m_playLoaded = false;
};

} // namespace replay
