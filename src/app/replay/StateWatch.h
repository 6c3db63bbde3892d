// SPDX-License-Identifier: MIT
#pragma once

#include "StateLine.h"

namespace menu {
class Window;
}
namespace play {
struct SharedState;
}

namespace replay {

// Reads the state line off a running game. Most of it is there to be read
// at any time; two things are not, since the playfield goes with its
// window: its size while the play window is closed (the state line shows
// the last one), and the pictures painted by the playfields of earlier
// openings. note() keeps those; call it after every event the game
// handled, and in any case before the play window closes.
class StateWatch
{
public:
    void note(const menu::Window &window);
    // `beeps`: how often the game has beeped (BeepCounter).
    StateLine read(int beeps, const play::SharedState &mShared, const menu::Window &window) const;

private:
    bool m_playfieldSeen = false;
    double m_scaleWidth = 0;
    double m_scaleHeight = 0;
    int m_paintsBefore = 0;
    int m_paintsNow = 0;
};

} // namespace replay
