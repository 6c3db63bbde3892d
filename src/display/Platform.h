// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace display {

class Bell;
class EventObserver;
class Form;

// What a program takes from its desktop besides its windows: the beep,
// ending the program, and the clock that drives the timers. One per run of
// the program; every test makes its own.
//
// Ending the program takes every loaded window away at once; from then on no
// handler of any window runs. The end handler (set by main) then stops the
// event loop.
class Platform
{
public:
    Platform();
    ~Platform();
    Platform(const Platform &) = delete;
    Platform &operator=(const Platform &) = delete;

    // The desktop's bell (Bell); returns at once. Counted for tests and the
    // state line. A run without a screen (Qt's offscreen and minimal
    // platforms: the tests, the scripted driver) has no one to hear it and
    // rings nothing.
    void beep();
    int beeps() const { return m_beeps; }

    void endProgram();
    bool ended() const { return m_ended; }
    void setEndHandler(std::function<void()> handler) { m_endHandler = std::move(handler); }

    // When false, timers raise no event by themselves: only Timer::fire()
    // makes time pass. Tests and the scripted driver run that way.
    void setTimersRunBySelf(bool bySelf) { m_timersRunBySelf = bySelf; }
    bool timersRunBySelf() const { return m_timersRunBySelf; }

    // Whether a minimised window can be brought back by the program.
    // Wayland lets a client ask to be minimised but has no request to
    // restore it; there a window is hidden instead of minimised (Form).
    // Taken from the running platform; tests set it.
    bool canRestoreMinimised() const { return m_canRestoreMinimised; }
    void setCanRestoreMinimised(bool can) { m_canRestoreMinimised = can; }

    // Who sees the events that enter the game; nullptr: nobody.
    void setObserver(EventObserver *observer) { m_observer = observer; }
    EventObserver *observer() const { return m_observer; }

private:
    friend class Form;
    void addLoaded(Form *form);
    void removeLoaded(Form *form);

    std::unique_ptr<Bell> m_bell;
    std::vector<Form *> m_loaded;
    std::function<void()> m_endHandler;
    EventObserver *m_observer = nullptr;
    int m_beeps = 0;
    bool m_ended = false;
    bool m_timersRunBySelf = true;
    bool m_canRestoreMinimised = true;
};

} // namespace display
