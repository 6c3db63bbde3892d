// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace display {

class Form;

// A window's timer: raises its Timer event repeatedly from the window's
// load until its unload (the window destroys its timers when it unloads).
// Intervals under 1/64 s are stretched to it; see TickSchedule for why.
//
// When the platform's timers do not run by themselves (TimerSwitch), only fire() raises
// the event, so a test or a script decides when time passes. Either way the
// event enters the game through the platform's EventDoor; `name` is the
// timer's name in the game (Instant, OneSec), which a failure names.
class Timer
{
public:
    Timer(Form &owner, std::string name, int intervalMs, std::function<void()> onTimer);
    ~Timer();
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;

    // Raises one Timer event now. What the handler throws ends the game
    // (EventDoor); it never reaches the caller.
    void fire() noexcept;

    const std::string &name() const { return m_name; }

private:
    class Ticker;
    Form &m_owner;
    std::string m_name;
    std::function<void()> m_onTimer;
    std::unique_ptr<Ticker> m_ticker; // none when timers do not run by themselves
};

} // namespace display
