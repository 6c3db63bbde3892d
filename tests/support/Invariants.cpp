// SPDX-License-Identifier: MIT
#include "support/Invariants.h"

#include "app/replay/Driver.h"
#include "support/PlayExpectations.h"
#include "support/PlayInvariants.h"

#include <sstream>

namespace replay {

namespace {

// Only a tick that was carried out counts. An Instant tick is a physics tick and any other timer
// an animation tick. Keys, closings, resizes and refused commands give Other.
invariants::After after(const Command &command, bool ran)
{
    if (!ran || command.kind != Command::Kind::Tick)
        return invariants::After::Other;
    return command.timer == TimerName::Instant ? invariants::After::PhysicsTick : invariants::After::AnimationTick;
}

// One line per broken menu rule; for example, xMenuSelect 2 needs cursorTop 176 + 70 * 2 = 316.
std::string menuBreaks(const StateLine &s)
{
    std::string broken;
    if (s.xMenuSelect < 0 || s.xMenuSelect > 3)
        broken += "xMenuSelect is outside 0..3\n";
    if (s.cursorTop != expected::cursorTopAt(s.xMenuSelect))
        broken += "the cursor is not at 176 + 70 * xMenuSelect\n";
    return broken;
}

} // namespace

// A game that has ended has no play state left to check, so nothing is reported.
std::string Invariants::check(const Driver &driver, const Command &command, bool ran)
{
    if (driver.ended())
        return {};
    return check(driver.state(), command, ran);
}

// m_playLoaded stays set once the play window has been seen open, so xFrameStep is still checked
// after the window closes. The one state line serves as both the shared and the level state, and
// every broken rule gets the whole line appended.
std::string Invariants::check(const StateLine &s, const Command &command, bool ran)
{
    if (s.playOpen)
        m_playLoaded = true;

    std::istringstream broken(invariants::playBreaks(s, s, s.scaleWidth, after(command, ran), m_playLoaded)
                              + menuBreaks(s));
    std::string report;
    for (std::string rule; std::getline(broken, rule);)
        report += rule + " (state: " + s.format() + ")\n";
    return report;
}

} // namespace replay
