// SPDX-License-Identifier: MIT
#pragma once

#include "Clock.h"
#include "EventDoor.h"
#include "ProgramEnd.h"

#include <functional>
#include <memory>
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

// What the windows take from the program around them: its sound, its end,
// its clock, how a window goes out of the way, who observes the events
// that enter the game, and where a failure that ends the game is said. One
// per run of the program; every test makes its own.
class Platform
{
public:
    // The desktop's sound; windows go out of the way as the running window
    // system allows.
    Platform();
    // `sound` in place of the desktop's: one that counts the beeps. A test
    // may choose how windows go out of the way, whatever the window system.
    explicit Platform(Sound &sound, OutOfTheWay outOfTheWay = outOfTheWayOnThisDesktop());
    ~Platform();
    Platform(const Platform &) = delete;
    Platform &operator=(const Platform &) = delete;

    Sound &sound() const { return m_sound; }
    ProgramEnd &programEnd() { return m_programEnd; }
    const ProgramEnd &programEnd() const { return m_programEnd; }
    Clock &clock() { return m_clock; }
    const Clock &clock() const { return m_clock; }
    OutOfTheWay outOfTheWay() const { return m_outOfTheWay; }

    // Who sees the events that enter the game; nullptr: nobody.
    void setObserver(EventObserver *observer) { m_observer = observer; }
    EventObserver *observer() const { return m_observer; }

    // Where a handler's failure is said, one line naming the event and the
    // error, just before the game ends (EventDoor). Without a sink the line
    // goes to lcFailure as a critical message.
    using FailureSink = std::function<void(const std::string &line)>;
    void setFailureSink(FailureSink sink) { m_failureSink = std::move(sink); }
    const FailureSink &failureSink() const { return m_failureSink; }

    // Where the events enter the game.
    EventDoor &door() { return m_door; }

private:
    std::unique_ptr<Sound> m_desktopSound; // when no other sound was given
    Sound &m_sound;
    ProgramEnd m_programEnd;
    Clock m_clock;
    OutOfTheWay m_outOfTheWay;
    EventObserver *m_observer = nullptr;
    FailureSink m_failureSink;
    EventDoor m_door{*this};
};

} // namespace display
