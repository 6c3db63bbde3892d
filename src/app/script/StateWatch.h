// SPDX-License-Identifier: MIT
#pragma once

#include "app/script/StateLine.h"
#include "display/windows/EventObserver.h"

namespace menu {
class Window;
}
namespace play {
struct SharedState;
}

namespace replay {

// Reads the state line off a running game. Most of it is there to be read
// at any time; two things are not: the playfield's size while the play
// window is closed (the state line shows the last one), which note()
// keeps (call it after every event the game handled, and in any case
// before the play window closes); and how often the playfields of all
// openings were painted, which it counts as an observer of the game's
// events (the platform's, or told by the one who is).
class StateWatch : public display::EventObserver
{
public:
    void note(const menu::Window &window);
    // `beeps`: how often the game has beeped (BeepCounter).
    StateLine read(int beeps, const play::SharedState &mShared, const menu::Window &window) const;

    // The other events change nothing the state line shows.
    void painted(const display::Form &form, const display::PictureBox &control) override;

private:
    double m_scaleWidth = 0;
    double m_scaleHeight = 0;
    int m_paints = 0;
};

} // namespace replay
