// SPDX-License-Identifier: MIT
#pragma once

#include "display/windows/EventDoor.h"
#include "display/windows/LoadedWindows.h"
#include "display/windows/ProgramEnd.h"
#include "display/windows/TimerSwitch.h"

#include <string>

namespace display {

class EventObserver;
class Sound;

// How a window is put out of the way (WindowState::Minimized): minimised
// where the desktop lets the program bring it back, else hidden. Wayland
// lets a client ask to be minimised but has no request to restore it.
enum class OutOfTheWay { Minimize, Hide };
// How the running window system lets a window go out of the way.
OutOfTheWay outOfTheWayOnThisDesktop();

// What the windows take from the program around them: its sound, its
// loaded windows and its end, whether its timers run by themselves, how a
// window goes out of the way, who observes the events that enter the game,
// and where a failure that ends the game is said. One per run of the
// program; every test makes its own. The program that assembles the game
// gives it its sound (app::Game: the desktop's, its beeps counted).
class Platform
{
public:
    // A test may choose how windows go out of the way, whatever the window
    // system.
    explicit Platform(Sound &sound, OutOfTheWay outOfTheWay = outOfTheWayOnThisDesktop());
    ~Platform();
    Platform(const Platform &) = delete;
    Platform &operator=(const Platform &) = delete;

    Sound &sound() const { return m_sound; }
    LoadedWindows &loadedWindows() { return m_loadedWindows; }
    const LoadedWindows &loadedWindows() const { return m_loadedWindows; }
    ProgramEnd &programEnd() { return m_programEnd; }
    const ProgramEnd &programEnd() const { return m_programEnd; }
    TimerSwitch &timerSwitch() { return m_timerSwitch; }
    const TimerSwitch &timerSwitch() const { return m_timerSwitch; }
    OutOfTheWay outOfTheWay() const { return m_outOfTheWay; }

    // Who sees the events that enter the game; nullptr: nobody.
    void setObserver(EventObserver *observer) { m_door.setObserver(observer); }
    EventObserver *observer() const { return m_door.observer(); }

    // Where a handler's failure is said (EventDoor).
    using FailureSink = EventDoor::FailureSink;
    void setFailureSink(FailureSink sink) { m_door.setFailureSink(std::move(sink)); }
    const FailureSink &failureSink() const { return m_door.failureSink(); }

    // Where the events enter the game.
    EventDoor &door() { return m_door; }

private:
    Sound &m_sound;
    LoadedWindows m_loadedWindows;
    ProgramEnd m_programEnd{m_loadedWindows};
    TimerSwitch m_timerSwitch;
    OutOfTheWay m_outOfTheWay;
    EventDoor m_door{m_programEnd};
};

} // namespace display
