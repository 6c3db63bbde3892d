// SPDX-License-Identifier: MIT
#pragma once

#include "app/game/BeepCounter.h"
#include "display/windows/Platform.h"
#include "play/SharedState.h"

#include <memory>
#include <stdexcept>

namespace menu {
class Window;
}

namespace app {

// The game cannot start: the menu's window or its pictures cannot be made.
// Its text is what every program says, "cannot start: " and why.
class StartError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The game, put together once for every program and test that runs it:
// the sound (its beeps counted for the state line), the platform, mShared
// and the menu window, made in that order and taken down in the reverse.
//
// Whoever holds it sets what it needs on the platform (where failures go,
// who observes the events, what happens at the program's end), then calls
// start(), which shows the menu as the program starts.
class Game
{
public:
    // Whether the timers fire by their own clocks, as for a player, or
    // only when a script or a test fires them.
    enum class Time { RunsBySelf, Scripted };

    explicit Game(Time time = Time::RunsBySelf,
                  display::OutOfTheWay outOfTheWay = display::outOfTheWayOnThisDesktop());
    ~Game();
    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    // Shows the menu. Raises StartError when it cannot be shown.
    void start();

    display::Platform &platform() { return m_platform; }
    const display::Platform &platform() const { return m_platform; }
    play::SharedState &shared() { return m_shared; }
    const play::SharedState &shared() const { return m_shared; }
    menu::Window &window() { return *m_window; }
    const menu::Window &window() const { return *m_window; }
    int beeps() const { return m_sound.beeps(); }

private:
    BeepCounter m_sound;
    display::Platform m_platform;
    play::SharedState m_shared;
    std::unique_ptr<menu::Window> m_window;
};

} // namespace app
